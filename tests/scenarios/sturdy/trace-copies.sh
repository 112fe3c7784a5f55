#!/bin/bash
# The copies of the game that --way-out makes write nothing to the trace: a monkey's run with
# --way-out leaves the same trace as without it, and its frames never go back.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

record() {
    "$playtest" --seed 2 --save tests/scenarios/saves/middle.json --trace "$folder/$1.trace" "${@:2}" >/dev/null - <<PLAY
login
monkey 25
PLAY
}

record alone
record copied --way-out

python3 - "$folder/alone.trace" "$folder/copied.trace" <<'CHECK'
import json, sys

alone = [json.loads(line) for line in open(sys.argv[1])]
copied = [json.loads(line) for line in open(sys.argv[2])]
fails = []
backwards = sum(1 for before, after in zip(copied, copied[1:]) if after["frame"] < before["frame"])
if backwards:
    fails.append("the frame goes back %d times" % backwards)
if copied != alone:
    first = next((i for i, (a, b) in enumerate(zip(alone, copied)) if a != b), min(len(alone), len(copied)))
    fails.append("the traces part at line %d of %d and %d" % (first + 1, len(alone), len(copied)))
print("\n".join(fails) or "%d lines, the same with the copies" % len(alone))
sys.exit(1 if fails else 0)
CHECK
