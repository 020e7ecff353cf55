#!/usr/bin/env python3
"""Builds the program's text files from their UTF-8 sources in data/src/.

data/src/TIPORAX.hlp.txt -> data/TIPORAX.hlp   (help file)
data/src/Zlz25.txt       -> data/Zlz25.Txt     (status texts)

Both targets are code page 437 with CR LF line ends. The help file is
checked block by block: corners on the screen, title and body lines within
the window, at most 250 body lines, no key twice. Status texts may have at
most 60 characters and the file at most 200 lines.

With --check nothing is written: the exit code says whether the shipped
files are exactly what the sources make (the test command runs it so).
"""
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
MAX_BODY_LINES = 250
MAX_STATUS = 60


def read_source(name):
    text = (ROOT / "data" / "src" / name).read_text(encoding="utf-8")
    if text.endswith("\n"):
        text = text[:-1]
    return text.split("\n")


def cp437_bytes(lines):
    return "".join(line + "\r\n" for line in lines).encode("cp437")


def write_cp437(lines, name):
    (ROOT / "data" / name).write_bytes(cp437_bytes(lines))


def differs(lines, name):
    target = ROOT / "data" / name
    return not target.is_file() or target.read_bytes() != cp437_bytes(lines)


def check_help(lines):
    problems = []
    keys = set()
    i = 0
    while i < len(lines):
        line = lines[i]
        if not line.startswith("#") or line == "#end":
            i += 1
            continue
        key, start = line[1:], i + 1
        if key in keys:
            problems.append(f"line {start}: key {key!r} twice")
        keys.add(key)
        try:
            x1, y1, x2, y2 = (int(v) for v in lines[i + 1].split()[:4])
        except (ValueError, IndexError):
            problems.append(f"line {start}: {key!r} has no four corners")
            i += 1
            continue
        if not (1 <= x1 and x1 + 2 <= x2 <= 78 and 1 <= y1 and y1 + 2 <= y2 <= 24):
            problems.append(f"line {start}: {key!r} window {x1} {y1} {x2} {y2} off the screen")
        title = lines[i + 2]
        if len(title) > x2 - x1 - 3:
            problems.append(f"line {start}: {key!r} title longer than {x2 - x1 - 3}")
        width = x2 - x1 - 1
        j = i + 3
        while j < len(lines) and lines[j] != "#end":
            if len(lines[j]) > width:
                problems.append(f"line {j + 1}: {key!r} body line of {len(lines[j])} > {width}")
            j += 1
        if j == len(lines):
            problems.append(f"line {start}: {key!r} has no #end")
        if j - (i + 3) > MAX_BODY_LINES:
            problems.append(f"line {start}: {key!r} has more than {MAX_BODY_LINES} body lines")
        i = j + 1
    return problems, keys


def main(argv):
    check_only = "--check" in argv[1:]
    help_lines = read_source("TIPORAX.hlp.txt")
    problems, keys = check_help(help_lines)
    status_lines = read_source("Zlz25.txt")
    if len(status_lines) > 200:
        problems.append("Zlz25: more than 200 lines")
    for n, line in enumerate(status_lines, 1):
        if len(line) > MAX_STATUS:
            problems.append(f"Zlz25 line {n}: {len(line)} characters")
    for line in help_lines + status_lines:
        try:
            line.encode("cp437")
        except UnicodeEncodeError as e:
            problems.append(f"not in code page 437: {line!r} ({e})")
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1
    if check_only:
        stale = [name for lines, name in ((help_lines, "TIPORAX.hlp"), (status_lines, "Zlz25.Txt"))
                 if differs(lines, name)]
        for name in stale:
            print(f"data/{name} is not what its source makes: run scripts/make_texts.py",
                  file=sys.stderr)
        return 1 if stale else 0
    write_cp437(help_lines, "TIPORAX.hlp")
    write_cp437(status_lines, "Zlz25.Txt")
    print(f"TIPORAX.hlp: {len(keys)} topics; Zlz25.Txt: {len(status_lines)} lines")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
