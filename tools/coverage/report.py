#!/usr/bin/env python3
"""Reads the counters that a --coverage build left behind and tells, by source folder, what never ran.

usage: tools/coverage/report.py BUILD_DIR [--root DIR] [--depth N] [--jobs J] [--out DIR]

It runs gcov on every object's counters (gcov --json-format) and merges them: a line or a function runs if any object
that compiled it ran it, so a header's inline code counts once. It writes, into --out (BUILD_DIR/coverage by default):
  folders.txt    lines and functions run, by folder of src/ and tools/, and the totals
  never-run.txt  every function that never ran, by file, with its first line
  summary.json   the same figures as JSON, to compare two runs
"""

import argparse
import collections
import concurrent.futures
import gzip
import json
import os
import pathlib
import subprocess
import sys
import tempfile

KEPT_TREES = ("src", "tools")


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--root", default=str(pathlib.Path(__file__).resolve().parents[2]))
    parser.add_argument("--depth", type=int, default=2, help="folder levels under src/ and tools/ (2: src/ui/hall)")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--out")
    return parser.parse_args()


def run_gcov(gcda_dir, gcda_files, scratch):
    """Runs gcov once for the counters of one folder of objects and returns its JSON documents."""
    with tempfile.TemporaryDirectory(dir=scratch) as work:
        subprocess.run(["gcov", "--json-format", "--object-directory", gcda_dir, *gcda_files], cwd=work,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        documents = []
        for name in os.listdir(work):
            if name.endswith(".gcov.json.gz"):
                with gzip.open(os.path.join(work, name), "rt") as stream:
                    documents.append(json.load(stream))
        return documents


class Coverage:
    def __init__(self, root):
        self.root = pathlib.Path(root).resolve()
        self.lines = collections.defaultdict(dict)  # file -> line -> count
        self.functions = collections.defaultdict(dict)  # file -> (line, name) -> count

    def kept(self, path):
        try:
            relative = path.relative_to(self.root)
        except ValueError:
            return None
        return relative if relative.parts and relative.parts[0] in KEPT_TREES else None

    def add(self, document):
        cwd = pathlib.Path(document.get("current_working_directory", "."))
        for record in document.get("files", []):
            path = pathlib.Path(os.path.normpath(cwd / record["file"]))
            relative = self.kept(path)
            if relative is None:
                continue
            lines = self.lines[relative]
            for line in record.get("lines", []):
                number = line["line_number"]
                lines[number] = lines.get(number, 0) + line["count"]
            functions = self.functions[relative]
            for function in record.get("functions", []):
                key = (function["start_line"], function.get("demangled_name", function["name"]))
                functions[key] = functions.get(key, 0) + function["execution_count"]


def folder_of(relative, depth):
    parts = relative.parts[:-1]
    return "/".join(parts[: depth + 1]) if parts else "."


def summarise(coverage, depth):
    folders = collections.defaultdict(lambda: [0, 0, 0, 0])  # lines run, lines, functions run, functions
    for relative in set(coverage.lines) | set(coverage.functions):
        figures = folders[folder_of(relative, depth)]
        lines = coverage.lines.get(relative, {})
        functions = coverage.functions.get(relative, {})
        figures[0] += sum(1 for count in lines.values() if count > 0)
        figures[1] += len(lines)
        figures[2] += sum(1 for count in functions.values() if count > 0)
        figures[3] += len(functions)
    return dict(sorted(folders.items()))


def percent(part, whole):
    return f"{100.0 * part / whole:5.1f}%" if whole else "    -"


def write_folders(path, folders):
    rows = [("folder", "lines", "", "functions", "")]
    totals = collections.defaultdict(lambda: [0, 0, 0, 0])
    for folder, (lines_run, lines, functions_run, functions) in folders.items():
        rows.append((folder, f"{lines_run}/{lines}", percent(lines_run, lines), f"{functions_run}/{functions}",
                     percent(functions_run, functions)))
        for index, figure in enumerate((lines_run, lines, functions_run, functions)):
            totals[folder.split("/")[0]][index] += figure
    for tree, (lines_run, lines, functions_run, functions) in sorted(totals.items()):
        rows.append((f"{tree} (all)", f"{lines_run}/{lines}", percent(lines_run, lines), f"{functions_run}/{functions}",
                     percent(functions_run, functions)))
    widths = [max(len(row[column]) for row in rows) for column in range(len(rows[0]))]
    with open(path, "w") as stream:
        for row in rows:
            stream.write("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip() + "\n")


def write_never_run(path, coverage, depth):
    by_folder = collections.defaultdict(list)
    for relative, functions in coverage.functions.items():
        never = sorted((line, name) for (line, name), count in functions.items() if count == 0)
        if never:
            by_folder[folder_of(relative, depth)].append((str(relative), never))
    with open(path, "w") as stream:
        for folder in sorted(by_folder):
            count = sum(len(never) for _, never in by_folder[folder])
            stream.write(f"## {folder} ({count})\n")
            for relative, never in sorted(by_folder[folder]):
                stream.write(f"{relative}\n")
                for line, name in never:
                    stream.write(f"  {line:5d}  {name}\n")
            stream.write("\n")


def main():
    arguments = parse_arguments()
    build = pathlib.Path(arguments.build).resolve()
    out = pathlib.Path(arguments.out or build / "coverage")
    out.mkdir(parents=True, exist_ok=True)

    by_dir = collections.defaultdict(list)
    for gcda in build.rglob("*.gcda"):
        by_dir[str(gcda.parent)].append(str(gcda))
    if not by_dir:
        sys.exit(f"coverage: no counters (*.gcda) under {build}: build with --coverage and run the tests first")

    coverage = Coverage(arguments.root)
    with tempfile.TemporaryDirectory() as scratch, concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        for documents in pool.map(lambda item: run_gcov(item[0], item[1], scratch), by_dir.items()):
            for document in documents:
                coverage.add(document)

    folders = summarise(coverage, arguments.depth)
    write_folders(out / "folders.txt", folders)
    write_never_run(out / "never-run.txt", coverage, arguments.depth)
    with open(out / "summary.json", "w") as stream:
        json.dump({folder: dict(zip(("lines_run", "lines", "functions_run", "functions"), figures))
                   for folder, figures in folders.items()}, stream, indent=1)
    print((out / "folders.txt").read_text(), end="")
    print(f"coverage: the never-run functions are in {out / 'never-run.txt'}")


if __name__ == "__main__":
    main()
