#!/usr/bin/env python3
"""Turns the JSON of bench_actuator into the table of search times against the floor.

    ./build/bench/bench_actuator --benchmark_format=json > search.json
    python3 bench/search_table.py search.json
"""
import json
import sys


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    with open(argv[1]) as f:
        runs = json.load(f)["benchmarks"]
    ms = {}
    for run in runs:
        if run.get("run_type", "iteration") != "iteration" or run.get("error_occurred"):
            continue
        factor = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run.get("time_unit", "ns")]
        ms[run["name"]] = run["real_time"] * factor
    cases = []
    for name in ms:
        parts = name.split("/")
        if parts[0] == "Floor" and (parts[1], parts[2]) not in cases:
            cases.append((parts[1], parts[2]))
    print("| case | scale | search hidden ms | search shown ms | floor ms | scan ms"
          " | hidden / floor | shown / floor |")
    print("|---|---|---:|---:|---:|---:|---:|---:|")
    for case, scale in sorted(cases, key=lambda c: (c[0], int(c[1][1:]))):
        hidden = ms.get(f"Search/{case}/{scale}/hidden")
        shown = ms.get(f"Search/{case}/{scale}/shown")
        floor = ms.get(f"Floor/{case}/{scale}")
        scan = ms.get(f"FullScan/{scale}")

        def cell(v):
            return "-" if v is None else f"{v:.2f}"

        def ratio(v):
            return "-" if v is None or not floor else f"{v / floor:.2f}"

        print(f"| {case} | {scale} | {cell(hidden)} | {cell(shown)} | {cell(floor)}"
              f" | {cell(scan)} | {ratio(hidden)} | {ratio(shown)} |")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
