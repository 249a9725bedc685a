#!/usr/bin/env python3
"""Checks the design's layering rules over the CMake links and the include lines of the tracked sources.

Every folder under engine/, platform/, app/ and tools/ with a CMakeLists.txt is a module whose CMake links state
what it uses. LAYERS below is the layer order of the design, lowest first; every module belongs to one layer.

Links: a module's library links (kes_module LIBS, target_link_libraries of its library and programs) name only
modules of lower layers. Its tests may link any module of engine/ and platform/ (fakes, back ends to drive), but
nothing of app/ unless the module is in app/ itself.

Includes: a file of a module may include
  - its own module's headers, the shared test support (testing/) from its tests, and system headers;
  - headers of a module it links, directly or through the public links of what it links (for its tests, the test
    links too);
  - an interface header (i_*.h) of a module of a higher layer that it does not link: an earlier layer calls a later
    one through the interface the later one owns. An interface header of a lower or the same layer is not enough:
    link the module.
engine/ and platform/ never include app/; engine/ never includes the desktop model or the case's domain model
(FORBIDDEN_FOR_ENGINE). The shared test support (testing/) may include what its targets link and the interface
headers of engine/ and platform/ (its fakes implement them), never app/. Prints one line per breach and fails when
there is one.
"""
import os
import re
import subprocess
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GROUPS = ("engine", "platform", "app", "tools")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
CALL = re.compile(r"\b(kes_module|kes_module_tests|add_library|add_executable|target_link_libraries)\s*\(([^)]*)\)",
                  re.S)
VISIBILITY = {"PUBLIC", "PRIVATE", "INTERFACE"}
KEYWORDS = VISIBILITY | {"LIBS", "STATIC", "SHARED", "OBJECT", "MODULE", "UNITY"}

# The layer order, lowest first. A module links only modules of the layers before its own.
LAYERS = [
    # What every other module stands on: the engine's base, and the platform layers that need nothing of ours.
    ["engine/base", "platform/win32", "platform/plog", "platform/pellacor", "platform/pyrolan"],
    ["engine/reflection", "platform/mfc", "platform/d3d", "platform/egl", "platform/wkhtmltox"],
    ["engine/core", "platform/basilo", "platform/deskscript", "platform/screen"],
    ["engine/imaging", "engine/net", "platform/kesmv", "platform/kesmod"],
    ["engine/resource", "platform/kesxtra", "platform/video_decoder"],
    ["engine/input", "engine/importers"],
    ["engine/graph"],
    ["engine/physics", "engine/audio", "engine/shader"],
    ["engine/logic", "engine/physics/graph", "engine/audio/graph"],
    # The video interfaces, the renderer core and its back ends: the graph and the core reach them only through
    # the interface headers.
    ["engine/video"],
    ["engine/video/core"],
    ["engine/video/null", "engine/video/gl", "engine/video/d3d9", "engine/video/d3d11"],
    # The engine host, above every subsystem it starts.
    ["engine/host"],
    ["app/ids"],
    ["app/dialogs"],
    ["app/view3d", "app/report"],
    ["app/views2d", "app/photogrammetry"],
    ["app/collision"],
    ["app/shell"],
    ["app/kestrova", "tools/font_map_writer", "tools/package_writer", "tools/place_file_writer", "tools/vesk_run",
     "tools/vesk_version"],
]
RANK = {folder: rank for rank, layer in enumerate(LAYERS) for folder in layer}
FORBIDDEN_FOR_ENGINE = ("platform/mfc", "platform/basilo", "platform/kesmv", "platform/kesxtra", "platform/kesmod",
                        "platform/deskscript", "platform/wkhtmltox")


def tracked_files():
    out = subprocess.run(["git", "ls-files", "--", "*.h", "*.cpp"], cwd=TOP, capture_output=True, text=True, check=True)
    return [f for f in out.stdout.split("\n") if f]


def module_folders():
    folders = []
    for group in GROUPS + ("testing",):
        for root, dirs, files in os.walk(os.path.join(TOP, group)):
            dirs[:] = [d for d in dirs if d != "tests"]
            if "CMakeLists.txt" in files:
                folders.append(os.path.relpath(root, TOP))
    return sorted(folders, key=len, reverse=True)


def folder_of(path, folders):
    for folder in folders:
        if path == folder or path.startswith(folder + "/"):
            return folder
    return None


class Links:
    """The targets of every module folder and what each target links, with the links' visibility."""

    def __init__(self, folders):
        self.folder_of_target = {}
        self.public = {}  # target -> targets that its users link through it
        self.direct = {}  # target -> every target it links
        self.library_targets = {}  # folder -> its non-test targets
        self.test_targets = {}  # folder -> its test targets
        for folder in folders:
            text = open(os.path.join(TOP, folder, "CMakeLists.txt"), encoding="utf-8").read()
            text = re.sub(r"#[^\n]*", "", text)
            for name, args in CALL.findall(text):
                self._add(folder, name, args.split())

    def _add(self, folder, call, words):
        words = [w for w in words if not w.startswith("$")]
        if not words:
            return
        if call in ("add_library", "add_executable"):
            self._declare(folder, words[0], words[0].endswith("_tests"))
            return
        if call in ("kes_module", "kes_module_tests"):
            target = words[0] + ("_tests" if call == "kes_module_tests" else "")
            self._declare(folder, target, call == "kes_module_tests")
            linked = [w for w in words[1:] if w not in KEYWORDS]
            if call == "kes_module_tests":
                linked.append(words[0])
            self.direct[target].update(linked)
            if call == "kes_module":
                self.public[target].update(linked)
            return
        target, visibility = words[0], "PUBLIC"
        self.direct.setdefault(target, set())
        self.public.setdefault(target, set())
        for word in words[1:]:
            if word in VISIBILITY:
                visibility = word
            elif word not in KEYWORDS:
                self.direct[target].add(word)
                if visibility != "PRIVATE":
                    self.public[target].add(word)

    def _declare(self, folder, target, is_test):
        self.folder_of_target[target] = folder
        self.direct.setdefault(target, set())
        self.public.setdefault(target, set())
        (self.test_targets if is_test else self.library_targets).setdefault(folder, set()).add(target)

    def reachable(self, targets):
        """The targets linked by the given ones, directly or through public links."""
        seen = set()
        todo = [t for target in targets for t in self.direct.get(target, ())]
        while todo:
            target = todo.pop()
            if target in seen:
                continue
            seen.add(target)
            todo.extend(self.public.get(target, ()))
        return seen

    def folders(self, targets):
        return {self.folder_of_target[t] for t in targets if t in self.folder_of_target}


def check_links(links, folders):
    breaches = []
    for folder in folders:
        if folder == "testing":
            continue
        rank = RANK.get(folder)
        if rank is None:
            breaches.append(f"{folder}: not in the layer order (LAYERS of scripts/check-layers.py)")
            continue
        for target in sorted(links.library_targets.get(folder, ())):
            for other in sorted(links.folders(links.direct[target]) - {folder}):
                if other == "testing" or RANK.get(other, rank) < rank:
                    continue
                breaches.append(f"{folder}/CMakeLists.txt: {target} links {other}, which is not in a lower layer")
        for target in sorted(links.test_targets.get(folder, ())):
            for other in sorted(links.folders(links.direct[target]) - {folder}):
                if other.startswith("app/") and not folder.startswith("app/"):
                    breaches.append(f"{folder}/CMakeLists.txt: {target} links {other}: only app/ tests use app/")
    return breaches


def check_includes(links, folders):
    breaches = []
    reach = {}
    for folder in folders:
        library = links.library_targets.get(folder, set())
        tests = links.test_targets.get(folder, set())
        lib_folders = links.folders(links.reachable(library))
        reach[folder] = (lib_folders, lib_folders | links.folders(links.reachable(tests)))
    for path in tracked_files():
        top = path.split("/", 1)[0]
        if top not in GROUPS + ("testing", "fuzz", "bench"):
            continue
        own = folder_of(path, folders)
        is_test = "/tests/" in path
        text = open(os.path.join(TOP, path), encoding="utf-8", errors="replace").read()
        for line_no, included in ((text.count("\n", 0, m.start()) + 1, m.group(1)) for m in INCLUDE.finditer(text)):
            where = f"{path}:{line_no}: includes {included}"
            target_top = included.split("/", 1)[0]
            if target_top == "app" and top in ("engine", "platform", "testing"):
                breaches.append(f"{where}: {top}/ never includes app/")
                continue
            if top == "engine" and included.startswith(tuple(f + "/" for f in FORBIDDEN_FOR_ENGINE)):
                breaches.append(f"{where}: engine/ never includes the desktop model or the case's domain model")
                continue
            if target_top not in GROUPS + ("testing",) or own is None or top in ("fuzz", "bench"):
                continue
            if target_top == "testing":
                if not is_test and top != "testing":
                    breaches.append(f"{where}: only tests use the test support")
                continue
            other = folder_of(included, folders)
            if other is None or other == own:
                continue
            lib_reach, test_reach = reach.get(own, (set(), set()))
            if other in (test_reach if is_test else lib_reach):
                continue
            interface = os.path.basename(included).startswith("i_") and target_top in ("engine", "platform")
            if interface and own == "testing":
                continue
            own_rank, other_rank = RANK.get(own), RANK.get(other)
            if interface and own_rank is not None and other_rank is not None and other_rank > own_rank:
                continue
            if interface:
                breaches.append(f"{where}: an interface of {other}, which is not in a higher layer than {own}: "
                                f"link it")
            else:
                breaches.append(f"{where}: {own}/CMakeLists.txt does not link {other}")
    return breaches


def main():
    folders = module_folders()
    links = Links(folders)
    breaches = check_links(links, folders) + check_includes(links, folders)
    for breach in breaches:
        print(breach)
    if breaches:
        print(f"{len(breaches)} layering breaches (see scripts/check-layers.py for the rules)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
