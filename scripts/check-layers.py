#!/usr/bin/env python3
"""Checks the design's layering rules over the include lines of the tracked sources.

Every folder under engine/, platform/, app/ and tools/ with a CMakeLists.txt is a module whose CMake links state
what it uses. A file of a module may include:
  - its own module's headers, the shared test support (testing/) from its tests, and system headers;
  - headers of a module its CMakeLists links by name (the library's links, and for its tests the test links);
  - interface headers (i_*.h) of any module of engine/ or platform/: an earlier subsystem may call a later one
    through them.
engine/ and platform/ never include app/. The shared test support (testing/) may include engine/ and platform/ but
not app/. Prints one line per breach and fails when there is one.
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
KEYWORDS = {"LIBS", "PUBLIC", "PRIVATE", "INTERFACE", "STATIC", "SHARED", "OBJECT", "MODULE"}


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


def read_links(folders):
    """Per module folder: the targets it declares, and the targets its library and its tests link."""
    targets = {}  # target -> folder
    links = {}  # folder -> (library links, test links)
    for folder in folders:
        text = open(os.path.join(TOP, folder, "CMakeLists.txt"), encoding="utf-8").read()
        text = re.sub(r"#[^\n]*", "", text)
        lib, test = set(), set()
        for name, args in CALL.findall(text):
            words = [w for w in args.split() if w not in KEYWORDS and not w.startswith("$")]
            if not words:
                continue
            if name in ("kes_module", "add_library", "add_executable"):
                targets[words[0]] = folder
                if name == "kes_module":
                    lib.update(words[1:])
            elif name == "kes_module_tests":
                test.update(words[1:])
            elif name == "target_link_libraries":
                (test if words[0].endswith("_tests") else lib).update(words[1:])
        links[folder] = (lib, test)
    return targets, links


def main():
    folders = module_folders()
    targets, links = read_links(folders)
    breaches = []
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
            if target_top not in GROUPS + ("testing",) or own is None or top in ("fuzz", "bench"):
                continue
            if target_top == "testing":
                if not is_test and top != "testing":
                    breaches.append(f"{where}: only tests use the test support")
                continue
            other = folder_of(included, folders)
            if other is None or other == own:
                continue
            lib, test = links.get(own, (set(), set()))
            allowed = {targets.get(t) for t in lib | (test if is_test else set())}
            if other in allowed:
                continue
            if os.path.basename(included).startswith("i_") and target_top in ("engine", "platform"):
                continue
            breaches.append(f"{where}: {own}/CMakeLists.txt does not link {other}")
    for breach in breaches:
        print(breach)
    if breaches:
        print(f"{len(breaches)} layering breaches (see scripts/check-layers.py for the rules)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
