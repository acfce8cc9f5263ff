#!/usr/bin/env python3
"""Fails when the folder table of docs/building-and-testing.md and the
folders that register tests differ: a folder whose CMakeLists.txt registers
a test (add_test, gtest_discover_tests, windrake_extended_tests) and has no
row, or a row for a folder that registers none. Which tests each folder
registers is CTest's to list (ctest -N), so the table names folders only.

    check_test_folders.py SOURCE_DIR

Prints each difference and exits 1 if there is one.
"""
import os
import re
import sys

REGISTERS = re.compile(r"^\s*(add_test|gtest_discover_tests|windrake_extended_tests)\s*\(", re.MULTILINE)
SECTION = "## The test programs"
ROW = re.compile(r"^\| `([^`]+)` \|")


def registering(root):
    found = set()
    for top in ("tests", "tools"):
        for folder, folders, names in os.walk(os.path.join(root, top)):
            folders[:] = [f for f in folders if f != "node_modules" and not f.startswith("build")]
            if "CMakeLists.txt" not in names:
                continue
            with open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8") as text:
                if REGISTERS.search(text.read()):
                    found.add(os.path.relpath(folder, root).replace(os.sep, "/"))
    # The top of tests/ registers through functions its folders call.
    found.discard("tests")
    return found


def documented(root):
    with open(os.path.join(root, "docs", "building-and-testing.md"), encoding="utf-8") as text:
        lines = text.read().split("\n")
    start = lines.index(SECTION)
    rows = set()
    for line in lines[start + 1:]:
        if line.startswith("## "):
            break
        match = ROW.match(line)
        if match:
            rows.add(match.group(1))
    return rows


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    folders, rows = registering(root), documented(root)
    faults = [f"{f}: registers tests but has no row in docs/building-and-testing.md"
              for f in sorted(folders - rows)]
    faults += [f"{r}: a row in docs/building-and-testing.md, but it registers no tests"
               for r in sorted(rows - folders)]
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"{len(folders)} folders register tests, each with its row")
    return 0


if __name__ == "__main__":
    sys.exit(main())
