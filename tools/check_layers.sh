#!/usr/bin/env bash
# check_layers.sh [ROOT]: fails when a folder of src/ includes from one that comes after it.
#
# The order is that of the add_layer lines in CMakeLists.txt; a layer's ALSO folders share its place. Each
# include is found as the compiler finds it: a quoted one beside the including file first, then in src/, and
# one in angle brackets in src/ only. So "../../flow/..." and <ui_menu/...> are judged by where they land.
# Includes that land outside src/ (the standard library, packages, generated headers) are not judged.
set -euo pipefail
root=$(readlink -f "${1:-$(dirname "$(readlink -f "$0")")/..}")
exec python3 - "$root" <<'CHECK'
import os
import re
import sys

root = sys.argv[1]
src = os.path.join(root, "src")

rank = {}
for line in open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8"):
    call = re.match(r"\s*add_layer\(\s*(\w+)([^)]*)\)", line)
    if not call:
        continue
    words = call.group(2).split()
    also = words[words.index("ALSO") + 1:] if "ALSO" in words else []
    place = len(set(rank.values()))
    for folder in [call.group(1)] + [word for word in also if not word.isupper()]:
        rank[folder] = place
if not rank:
    sys.exit("check_layers: CMakeLists.txt has no add_layer lines")

include = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layer_of(path):
    relative = os.path.relpath(path, src)
    return None if relative.startswith("..") else relative.split(os.sep)[0]


def resolve(including, bracket, name):
    places = [os.path.dirname(including)] if bracket == '"' else []
    for place in places + [src]:
        candidate = os.path.normpath(os.path.join(place, name))
        if os.path.isfile(candidate):
            return candidate
    return None


wrong = []
for folder, _, files in sorted(os.walk(src)):
    for file in sorted(files):
        if not file.endswith((".h", ".cpp")):
            continue
        path = os.path.join(folder, file)
        own = layer_of(path)
        if own not in rank:
            wrong.append(f"src/{os.path.relpath(path, src)}: src/{own} is not a layer in CMakeLists.txt")
            continue
        for number, line in enumerate(open(path, encoding="utf-8"), 1):
            found = include.match(line)
            if not found:
                continue
            target = resolve(path, *found.groups())
            other = layer_of(target) if target else None
            if other is not None and rank.get(other, len(rank)) > rank[own]:
                wrong.append(f"src/{os.path.relpath(path, src)}:{number}: {line.strip()}  (from {own} into {other})")

for line in wrong:
    print(line)
if wrong:
    sys.exit("These includes go against the order of the folders.")
CHECK
