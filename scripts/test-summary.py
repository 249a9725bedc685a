#!/usr/bin/env python3
"""Sums up a ctest run of GoogleTest binaries from the XML files they wrote to <build>/test-results/.

    scripts/test-summary.py <build-folder>

Prints the number of tests run, passed, failed and skipped, the name of every failing test (and of every skipped one
with its reason), and every binary that ctest saw fail without writing its results (a crash, a sanitizer report at
exit or a time-out: ctest's output above shows it). Exits 1 when anything failed.
"""
import pathlib
import sys
import xml.etree.ElementTree as ElementTree


def main():
    build = pathlib.Path(sys.argv[1])
    results = build / "test-results"
    passed, failed, skipped = [], [], []
    reported = {}  # ctest test name: failed GoogleTest tests in its results
    for path in sorted(results.glob("*.xml")):
        # <binary>.xml, or <binary>.<shard>.xml for a binary run in shards.
        stem = path.stem
        binary, _, shard = stem.rpartition(".")
        if not binary or not shard.isdigit():
            binary = stem
        test = stem.replace(".", "/")
        reported[test] = 0
        try:
            root = ElementTree.parse(path).getroot()
        except ElementTree.ParseError as error:
            failed.append(f"{binary}: its results cannot be read ({error})")
            continue
        for case in root.iter("testcase"):
            if case.get("status") != "run":
                continue
            name = f"{case.get('classname')}.{case.get('name')}"
            failure = case.find("failure")
            if failure is not None:
                # The first failure, without its file:line line, on one line.
                what = " ".join(line.strip() for line in failure.get("message", "").splitlines()[1:] if line.strip())
                failed.append(f"{name} ({binary}): {what[:200]}")
                reported[test] += 1
            elif case.get("result") == "skipped" or case.find("skipped") is not None:
                reason = case.find("skipped")
                message = reason.get("message", "") if reason is not None else ""
                skipped.append(f"{name} ({binary}): {message.strip().splitlines()[-1] if message.strip() else ''}")
            else:
                passed.append(name)

    # ctest's list of the tests that failed in its last run: a binary among them without results, or whose results
    # show no failing test, ended early or failed after its tests (a leak report at exit).
    ended_early = []
    last_failed = build / "Testing" / "Temporary" / "LastTestsFailed.log"
    if last_failed.exists():
        for line in last_failed.read_text().splitlines():
            test = line.partition(":")[2].strip()
            if test and reported.get(test, 0) == 0:
                ended_early.append(test)

    for line in skipped:
        print(f"skipped: {line}")
    for line in failed:
        print(f"FAILED: {line}")
    for test in ended_early:
        print(f"FAILED: {test} failed outside its tests or ended early (crash, sanitizer report, time-out: see above)")
    total = len(passed) + len(failed) + len(skipped)
    if not reported:
        print(f"tests: no GoogleTest results in {results} (a build with KES_TEST_EACH writes none: ctest's count holds)")
        return 1 if ended_early else 0
    print(f"tests: {total} run, {len(passed)} passed, {len(failed)} failed, {len(skipped)} skipped"
          + (f"; {len(ended_early)} test binaries failed outside their tests" if ended_early else ""))
    return 1 if failed or ended_early else 0


if __name__ == "__main__":
    sys.exit(main())
