#!/usr/bin/env python3
"""Checks that the folders under src/ include only downward.

Core:    common < model < {import, signal, statistics, spectral, analysis}
         (the braced folders are independent of each other, except that spectral builds on
         signal); no core folder includes Qt or QCustomPlot.
Windows: platform < common/ui < analysis/ui < {mainwindow, statistics/ui, spectral/ui} < app;
         every window folder may include any core folder.

Usage: check_includes.py SRC_DIR. Prints one line per offending include, "file:line: reason",
and exits with 1 when there is one.
"""

import pathlib
import re
import sys

CORE = {
    "common": set(),
    "model": {"common"},
    "import": {"common", "model"},
    "signal": {"common", "model"},
    "statistics": {"common", "model"},
    "spectral": {"common", "model", "signal"},
    "analysis": {"common", "model"},
}
ALL_CORE = set(CORE)
WINDOW_LEVELS = [
    {"platform"},
    {"common/ui"},
    {"analysis/ui"},
    {"mainwindow", "statistics/ui", "spectral/ui"},
    {"app"},
]


def allowed_targets():
    """The folders each folder may include, itself included."""
    allowed = {folder: below | {folder} for folder, below in CORE.items()}
    lower = set(ALL_CORE)
    for level in WINDOW_LEVELS:
        for folder in level:
            allowed[folder] = lower | {folder}
        lower = lower | level
    return allowed


ALLOWED = allowed_targets()
QUOTED = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
ANGLED = re.compile(r"^\s*#\s*include\s*<([^>]+)>")
QT_HEADER = re.compile(r"^(Q[A-Za-z]|qcustomplot|Qt[A-Za-z]*/)")


def folder_of(relative_path):
    """'statistics/ui/StatForm.h' -> 'statistics/ui'; 'model/Variable.h' -> 'model'."""
    parts = relative_path.split("/")
    if len(parts) >= 3 and parts[1] == "ui":
        return parts[0] + "/ui"
    return parts[0] if len(parts) >= 2 else ""


def check_file(path, src):
    relative = path.relative_to(src).as_posix()
    source = folder_of(relative)
    problems = []
    if source not in ALLOWED:
        return [f"{relative}:1: folder '{source}' has no place in the include order"]
    text = path.read_text(encoding="utf-8", errors="replace")
    for number, line in enumerate(text.splitlines(), start=1):
        where = f"{relative}:{number}"
        quoted = QUOTED.match(line)
        if quoted:
            target = folder_of(quoted.group(1))
            if target not in ALLOWED:
                problems.append(f"{where}: includes \"{quoted.group(1)}\" from unknown folder")
            elif target not in ALLOWED[source]:
                problems.append(
                    f"{where}: {source} must not include {target} (\"{quoted.group(1)}\")")
            continue
        angled = ANGLED.match(line)
        if angled and source in ALL_CORE and QT_HEADER.match(angled.group(1)):
            problems.append(f"{where}: core folder {source} must not include <{angled.group(1)}>")
    return problems


def check_tree(src):
    src = pathlib.Path(src)
    problems = []
    for path in sorted(src.rglob("*")):
        if path.suffix in (".h", ".cpp") and path.is_file():
            problems.extend(check_file(path, src))
    return problems


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        return 2
    problems = check_tree(argv[1])
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
