#!/usr/bin/env python3
"""Holds every C++ source and header of our own to the rules of the root .clang-tidy: the naming rules and braces
around every statement that an if, else, for, while or do controls.

    scripts/check-tidy.py [build-folder]        (default build/dev; it must have been built: generated headers and
                                                 precompiled headers are read from it)
    KES_TIDY_UNITS=engine/physics/ scripts/check-tidy.py build/dev     (only the units whose path matches, by hand)

Runs clang-tidy (the checks that .clang-tidy names, nothing else) once per translation unit of the build's compile database: every source of
the folders below (and the batches that the dev build compiles test files in), as many at once as there are cores
(KES_JOBS). A header is checked in every unit that includes it and its breaches are reported once. The folders are
those whose names are our own: platform/win32, mfc, d3d and the other stand-ins keep the names of the interfaces
they stand in for, and the case's domain model outside basilo and kesmv the names of its descriptions.

Results are kept in ~/.cache/kestrova-tidy (KES_TIDY_CACHE) under a key made of everything a unit's result depends
on (clang-tidy, .clang-tidy, the compile command, the contents of the source and of every header the build recorded
it reading), so a run after a change checks only the units the change reaches.

A breach that scripts/tidy-baseline.txt lists ("<path>: <name>" for a name, "<path>: braces" for a file's braces)
is known and not yet mended: it does not fail the check. Any other breach fails it, and so does a listed one that
no longer occurs (take its line out). Names that a file format or an outside interface gives are exceptions of
.clang-tidy or of the line itself (NOLINT with the reason), not baseline entries.
"""
import concurrent.futures
import hashlib
import json
import os
import re
import subprocess
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCOPE = re.compile(r"^(engine|app|tools|testing|fuzz|bench|platform/(basilo|kesmv|plog|deskscript))/")
DIAGNOSTIC = re.compile(r"^(/[^:\n]+):(\d+):(\d+): (?:warning|error): (.*?) \[([a-z-]+)[,\]]", re.M)
BASELINE = os.path.join(TOP, "scripts", "tidy-baseline.txt")
CACHE = os.environ.get("KES_TIDY_CACHE", os.path.join(os.path.expanduser("~"), ".cache", "kestrova-tidy"))
OUTPUT = re.compile(r"\s-o\s+(\S+)")


def units(build):
    """The translation units to check: source -> its compile command, for every entry of the database in scope."""
    entries = json.load(open(os.path.join(build, "compile_commands.json"), encoding="utf-8"))
    chosen = {}
    for entry in entries:
        source = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        if source.endswith("cmake_pch.hxx.cxx"):
            continue
        if source.startswith(build + os.sep):
            relative = os.path.relpath(source, build)  # a batch of test files, generated in the build folder
        else:
            relative = os.path.relpath(source, TOP)
        if SCOPE.match(relative):
            chosen[source] = entry
    return chosen


def dependencies(build):
    """Object file -> the files its last compile read (ninja's deps log), for objects whose record is valid."""
    result = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True)
    deps, current = {}, None
    for line in result.stdout.split("\n"):
        if line and not line.startswith(" "):
            target, _, rest = line.partition(":")
            current = [] if "(VALID)" in rest else None
            if current is not None:
                deps[target] = current
        elif line.strip() and current is not None:
            current.append(os.path.normpath(os.path.join(build, line.strip())))
    return deps


class Cache:
    """Results of earlier runs, keyed by everything a unit's result depends on: clang-tidy's version, .clang-tidy,
    the compile command, and the contents of the source and of every header the build saw it read. A unit whose
    object the build has not recorded is always checked."""

    def __init__(self, build):
        self.folder = CACHE
        self.deps = dependencies(build)
        version = subprocess.run(["clang-tidy", "--version"], capture_output=True, text=True).stdout
        config = open(os.path.join(TOP, ".clang-tidy"), "rb").read()
        self.base = hashlib.sha256(version.encode() + config).hexdigest()
        self.hashes = {}

    def file_hash(self, path):
        if path not in self.hashes:
            try:
                self.hashes[path] = hashlib.sha256(open(path, "rb").read()).hexdigest()
            except OSError:
                self.hashes[path] = "missing"
        return self.hashes[path]

    def key(self, entry):
        command = entry.get("command") or " ".join(entry.get("arguments", []))
        output = OUTPUT.search(command)
        deps = self.deps.get(output.group(1)) if output else None
        if not deps:
            return None
        digest = hashlib.sha256((self.base + command).encode())
        for path in deps:
            digest.update(f"{path}={self.file_hash(path)}\n".encode())
        return digest.hexdigest()

    def get(self, key):
        if not key:
            return None
        path = os.path.join(self.folder, key[:2], key)
        return open(path, encoding="utf-8").read().replace("@TOP@", TOP) if os.path.exists(path) else None

    def put(self, key, output):
        if not key:
            return
        os.makedirs(os.path.join(self.folder, key[:2]), exist_ok=True)
        with open(os.path.join(self.folder, key[:2], key), "w", encoding="utf-8") as stored:
            stored.write(output.replace(TOP, "@TOP@"))


def run_unit(build, cache, source, entry):
    key = cache.key(entry)
    output = cache.get(key)
    if output is None:
        result = subprocess.run(["clang-tidy", "-p", build, "--quiet", source], capture_output=True, text=True)
        output = result.stdout + result.stderr
        if "clang-diagnostic-error" not in output:
            cache.put(key, output)
    return source, output


def key_of(path, message, check):
    if check == "readability-braces-around-statements":
        return f"{path}: braces"
    name = re.search(r"'([^']+)'", message)
    return f"{path}: {name.group(1) if name else message}"


def read_baseline():
    if not os.path.exists(BASELINE):
        return set()
    lines = open(BASELINE, encoding="utf-8").read().split("\n")
    return {line.strip() for line in lines if line.strip() and not line.startswith("#")}


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(TOP, "build", "dev"))
    if not os.path.exists(os.path.join(build, "compile_commands.json")):
        print(f"check-tidy: no compile database in {build} (configure and build it first)")
        return 1
    jobs = int(os.environ.get("KES_JOBS", os.cpu_count() or 2))
    todo = units(build)
    only = os.environ.get("KES_TIDY_UNITS")
    if only:
        todo = {source: entry for source, entry in todo.items() if re.search(only, os.path.relpath(source, TOP))}
    cache = Cache(build)
    breaches = {}  # "path:line:col" -> (key, text)
    failed_units = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for source, output in pool.map(lambda s: run_unit(build, cache, s, todo[s]), sorted(todo)):
            for path, line, column, message, check in DIAGNOSTIC.findall(output):
                path = os.path.relpath(os.path.normpath(path), TOP)
                if check == "clang-diagnostic-error":
                    failed_units.append(f"{os.path.relpath(source, TOP)}: {path}:{line}: {message}")
                    continue
                if not check.startswith("readability-"):
                    continue
                breaches[f"{path}:{line}:{column}"] = (key_of(path, message, check), f"{message} [{check}]")
    baseline = read_baseline()
    found = {key for key, _ in breaches.values()}
    new = sorted((where, text) for where, (key, text) in breaches.items() if key not in baseline)
    stale = [] if only else sorted(baseline - found)
    for where, text in new:
        print(f"{where}: {text}")
    for key in stale:
        print(f"{key}: listed in scripts/tidy-baseline.txt but no longer found: take the line out")
    for failure in failed_units:
        print(f"check-tidy: clang-tidy could not read {failure}")
    print(f"check-tidy: {len(todo)} units, {len(new)} new breaches, {len(baseline)} known ones, "
          f"{len(stale)} stale baseline lines")
    return 1 if new or stale or failed_units else 0


if __name__ == "__main__":
    sys.exit(main())
