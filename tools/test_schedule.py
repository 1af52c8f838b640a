#!/usr/bin/env python3
"""Replays ctest's schedule from a log of its runs, with and without the tests' costs.

Each "Test project" line of the log starts a run; each "Test #N: name ... S sec" line is one of
its tests, N the order in which ctest found it. A replay starts every test, in ctest's order
(highest cost first, then the order found), on the first free one of the given slots, and gives
the time at which the last one ends. The costs are those of cmake/test_costs.cmake and of the
lab runs in tests/CMakeLists.txt, for the run's preset.

    python3 tools/test_schedule.py CI_LOG [SLOTS ...]
"""
import heapq
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def costs(sanitized):
    column = 2 if sanitized else 1
    found = {}
    for row in re.findall(r'"(test_\S+ \d+ \d+)"', (ROOT / "cmake/test_costs.cmake").read_text()):
        fields = row.split()
        found[fields[0]] = int(fields[column])
    lab = (ROOT / "tests/CMakeLists.txt").read_text()
    branches = re.search(r"if\(WS_SANITIZE\)\n(\s+set_tests_properties\(lab_.*?)else\(\)\n(.*?)endif\(\)", lab, re.S)
    for name, cost in re.findall(r"\((lab_\w+) PROPERTIES COST (\d+)\)", branches.group(1 if sanitized else 2)):
        found[name] = int(cost)
    return found


def runs(log):
    found = []
    for line in Path(log).read_text(errors="replace").splitlines():
        if line.startswith("Test project "):
            found.append({"sanitized": "sanitize" in line, "tests": {}})
        match = re.search(r"Test +#(\d+): (\S+).*?([0-9.]+) sec$", line)
        if match and found:
            found[-1]["tests"][int(match.group(1))] = (match.group(2), float(match.group(3)))
    return found


def replay(tests, slots, cost):
    free = [0.0] * slots
    end = 0.0
    for number in sorted(tests, key=lambda n: (-cost.get(tests[n][0], 0), n)):
        start = heapq.heappop(free)
        end = max(end, start + tests[number][1])
        heapq.heappush(free, start + tests[number][1])
    return end


def main():
    slots = [int(s) for s in sys.argv[2:]] or [8]
    for run in runs(sys.argv[1]):
        tests = run["tests"]
        if len(tests) < 2:
            continue
        cost = costs(run["sanitized"])
        total = sum(t for _, t in tests.values())
        longest = max(t for _, t in tests.values())
        print(f"{'sanitize' if run['sanitized'] else 'release'}: {len(tests)} tests, {total:.0f} s in all")
        for n in slots:
            print(f"  {n} slots: {replay(tests, n, {}):.0f} s without costs, {replay(tests, n, cost):.0f} s with them,"
                  f" bound {max(total / n, longest):.0f} s")


if __name__ == "__main__":
    main()
