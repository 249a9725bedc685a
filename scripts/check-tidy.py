#!/usr/bin/env python3
"""Holds every C++ source and header of our own to the rules of the root .clang-tidy: the naming rules and braces
around every statement that an if, else, for, while or do controls.

    scripts/check-tidy.py [build-folder]        (default build/dev; it must have been built: generated headers and
                                                 precompiled headers are read from it)
    KES_TIDY_UNITS=engine/physics/ scripts/check-tidy.py build/dev     (only the units whose path matches, by hand)

Checks every source of the folders below that the build's compile database lists (and the batches that the dev
build compiles test files in) with clang-tidy and the checks that .clang-tidy names, nothing else. The folders are
those whose names are our own: platform/win32, mfc, d3d and the other stand-ins keep the names of the interfaces
they stand in for, and the case's domain model outside basilo and kesmv the names of its descriptions.

What a run costs is clang-tidy walking every declaration a unit sees, the standard library's and our headers' far
more than the source's own: checked one by one, the sources cost over half an hour of CPU on a cold run. So the
sources that one target compiles with one command are checked together, as one unit that includes them all (a
batch of at most KES_TIDY_BATCH, default 64), and the headers are walked once a batch. Sources that cannot share a
unit (two of them define the same file-local name) fail to compile together: those that failed are checked again,
in groups that keep apart the sources whose definitions clashed. A breach in a header is reported once, however
many units include it. Batches run as many at once as there are cores (KES_JOBS).

Results are kept in ~/.cache/kestrova-tidy (KES_TIDY_CACHE) under a key made of everything a batch's result depends
on (clang-tidy, .clang-tidy, the compile command, the contents of the sources and of every header the build recorded
them reading), so a run after a change checks only the batches the change reaches.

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
import shlex
import subprocess
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCOPE = re.compile(r"^(engine|app|tools|testing|fuzz|bench|platform/(basilo|kesmv|plog|deskscript))/")
DIAGNOSTIC = re.compile(r"^(/[^:\n]+):(\d+):(\d+): (?:warning|error): (.*?) \[([a-z-]+)[,\]]", re.M)
BASELINE = os.path.join(TOP, "scripts", "tidy-baseline.txt")
CACHE = os.environ.get("KES_TIDY_CACHE", os.path.join(os.path.expanduser("~"), ".cache", "kestrova-tidy"))
NOTE = re.compile(r"^(/[^:\n]+):(\d+):(\d+): (error|note): (.*)$", re.M)
UNREAD = re.compile(r"^.*\[clang-diagnostic-error\]$", re.M)
BATCH = int(os.environ.get("KES_TIDY_BATCH", "64"))


class Unit:
    """One source of the compile database: its path, the compiler's arguments without the source and the output,
    and the object file the build writes (to find what the build saw it read)."""

    def __init__(self, entry):
        self.source = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        self.directory = entry["directory"]
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        self.output, kept, skip = None, [], False
        for index, argument in enumerate(arguments[1:], 1):
            if skip:
                skip = False
            elif argument == "-o":
                self.output, skip = arguments[index + 1], True
            elif argument == "-c" or os.path.normpath(os.path.join(self.directory, argument)) == self.source:
                continue
            else:
                kept.append(argument)
        self.arguments = kept


def units(build):
    """The translation units to check, for every entry of the database in scope."""
    entries = json.load(open(os.path.join(build, "compile_commands.json"), encoding="utf-8"))
    chosen = {}
    for entry in entries:
        unit = Unit(entry)
        if unit.source.endswith("cmake_pch.hxx.cxx"):
            continue
        if unit.source.startswith(build + os.sep):
            relative = os.path.relpath(unit.source, build)  # a batch of test files, generated in the build folder
        else:
            relative = os.path.relpath(unit.source, TOP)
        if SCOPE.match(relative):
            chosen[unit.source] = unit
    return chosen


def batches(todo):
    """The units grouped by compile command (one target's sources share one), in batches of at most BATCH."""
    groups = {}
    for source in sorted(todo):
        unit = todo[source]
        groups.setdefault((unit.directory, tuple(unit.arguments)), []).append(unit)
    result = []
    for group in groups.values():
        count = -(-len(group) // BATCH)
        size = -(-len(group) // count)
        result += [group[start:start + size] for start in range(0, len(group), size)]
    return result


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
    """Results of earlier runs, keyed by everything a batch's result depends on: clang-tidy's version, .clang-tidy,
    the compile command, and the contents of the sources and of every header the build saw them read. A batch with
    a source whose object the build has not recorded is always checked."""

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

    def key(self, batch):
        digest = hashlib.sha256((self.base + " ".join(batch[0].arguments)).encode())
        for unit in batch:
            deps = self.deps.get(unit.output)
            if not deps:
                return None
            digest.update(f"{unit.source}\n".encode())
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


def inside(path, folder):
    return os.path.commonpath([path, folder]) == folder


def tidy(build, batch):
    """clang-tidy over one batch: a single source as it is, several through a unit that includes them all."""
    first = batch[0]
    if len(batch) == 1 and inside(first.source, TOP):
        main = first.source
    else:
        name = hashlib.sha256("\n".join(unit.source for unit in batch).encode()).hexdigest()[:16]
        main = os.path.join(build if inside(build, TOP) else os.path.join(TOP, "build"), "kes-tidy", f"{name}.cpp")
        os.makedirs(os.path.dirname(main), exist_ok=True)
        with open(main, "w", encoding="utf-8") as written:
            written.write("".join(f'#include "{unit.source}"\n' for unit in batch))
    # No --config-file: clang-tidy then reads the .clang-tidy that holds for each declaration's file, and the files
    # outside the tree (the standard library, GoogleTest, the system's headers) have none, so the naming check
    # passes over their declarations without judging each name. With one configuration for every file it judged
    # them all and dropped the verdicts afterwards, which cost two thirds of a batch. The unit therefore lives
    # in the tree, where the root .clang-tidy holds.
    command = ["clang-tidy", "--quiet", main, "--"]
    # Every error named: after the compiler's default 20 a batch's clashes are no longer all known, and the batch
    # would be checked again in halves instead of once more for the sources that clash.
    arguments = first.arguments + ["-ferror-limit=0"]
    result = subprocess.run(command + arguments, cwd=first.directory, capture_output=True, text=True)
    output = result.stdout + result.stderr
    if result.returncode not in (0, 1):  # 1: breaches found; anything else: clang-tidy itself failed
        output += f"{main}:1:1: error: clang-tidy stopped with code {result.returncode} [clang-diagnostic-error]\n"
    return output


def separated(units, raw):
    """The units in groups of which no two define the same file-local name, as far as the errors of a run over all
    of them show: each redefinition is followed by a note that names the file of the earlier definition."""
    sources = {unit.source for unit in units}
    apart, later = {}, None
    for path, _, _, kind, message in NOTE.findall(raw):
        path = os.path.normpath(path)
        if kind == "error":
            later = path
        elif later and message.startswith("previous") and path in sources and later in sources:
            apart.setdefault(later, set()).add(path)
            apart.setdefault(path, set()).add(later)
    groups = []
    for unit in units:
        for group in groups:
            if not any(other.source in apart.get(unit.source, ()) for other in group):
                group.append(unit)
                break
        else:
            groups.append([unit])
    return groups


def run_batch(build, cache, batch):
    """The diagnostics of clang-tidy over the batch. Sources that cannot share the batch's unit (they redefine a
    name that an earlier source defines) are taken out of its result and checked again, in groups that keep apart
    the sources that define the same name; a batch with any other error is split in halves, down to single
    sources, whose errors are reported."""
    key = cache.key(batch)
    output = cache.get(key)
    if output is not None:
        return output
    raw = tidy(build, batch)
    found = list(DIAGNOSTIC.finditer(raw))
    errors = UNREAD.findall(raw)
    if len(batch) == 1 or not errors:
        output = "".join(match.group(0) + "\n" for match in found)
        output += "".join(line + "\n" for line in errors if not DIAGNOSTIC.match(line))
    else:
        failing = {os.path.normpath(match.group(1)) for match in found if match.group(5) == "clang-diagnostic-error"}
        again = [unit for unit in batch if unit.source in failing]
        named = all(DIAGNOSTIC.match(line) for line in errors) and failing == {unit.source for unit in again}
        if named and 0 < len(again) < len(batch):
            kept = [match for match in found if os.path.normpath(match.group(1)) not in failing]
            output = "".join(match.group(0) + "\n" for match in kept)
            output += "".join(run_batch(build, cache, group) for group in separated(again, raw))
        else:
            half = len(batch) // 2
            output = run_batch(build, cache, batch[:half]) + run_batch(build, cache, batch[half:])
    if "clang-diagnostic-error" not in output:
        cache.put(key, output)
    return output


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
        todo = {source: unit for source, unit in todo.items() if re.search(only, os.path.relpath(source, TOP))}
    cache = Cache(build)
    work = batches(todo)
    work.sort(key=len, reverse=True)  # the longest first, so that the last ones to finish are short
    breaches = {}  # "path:line:col" -> (key, text)
    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for output in pool.map(lambda batch: run_batch(build, cache, batch), work):
            failed += [line for line in UNREAD.findall(output) if not DIAGNOSTIC.match(line)]
            for path, line, column, message, check in DIAGNOSTIC.findall(output):
                path = os.path.relpath(os.path.normpath(path), TOP)
                if check == "clang-diagnostic-error":
                    failed.append(f"{path}:{line}: {message}")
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
    for failure in sorted(set(failed)):
        print(f"check-tidy: clang-tidy could not compile {failure}")
    print(f"check-tidy: {len(todo)} sources in {len(work)} batches, {len(new)} new breaches, {len(baseline)} known "
          f"ones, {len(stale)} stale baseline lines")
    return 1 if new or stale or failed else 0


if __name__ == "__main__":
    sys.exit(main())
