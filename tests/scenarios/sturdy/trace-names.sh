#!/bin/bash
# The trace names each message and its payload, and --trace-skip leaves out only what it names: the same
# run with and without it gives the same trace apart from the skipped lines.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

record() {
    "$playtest" --seed 4 --save tests/scenarios/saves/middle.json --trace "$folder/$1.trace" "${@:2}" >/dev/null - <<PLAY
login
start mission 1
pilot 20
PLAY
}

record whole
record filtered --trace-skip MsgStr_UnitRegiterMgrFixedUpdate,MsgStr_SetPlayerTarget,13,MsgStr_AutoFire
if "$playtest" --trace-skip MsgStr_NoSuchThing - <<<login 2>/dev/null; then
    echo "an unknown message in --trace-skip was accepted"
    exit 1
fi

python3 - "$folder/whole.trace" "$folder/filtered.trace" <<'CHECK'
import json, sys

skipped = {38, 11, 13, 800139}
whole = [json.loads(line) for line in open(sys.argv[1])]
filtered = [json.loads(line) for line in open(sys.argv[2])]
broadcasts = [line for line in whole if "evt" in line]
fails = []
if list(broadcasts[0])[:8] != ["frame", "topic", "evt", "dataStr", "intP1", "intP2", "intP3", "name"]:
    fails.append("the fields come in another order: %s" % list(broadcasts[0]))
if any(line["name"] is None for line in broadcasts):
    fails.append("a broadcast has no name")
hits = [line for line in broadcasts if line["name"] == "MsgStr_UnitHit"]
if not hits or any(not isinstance(hit["payload"]["damage"], int) or "hitUnit" not in hit["payload"] for hit in hits):
    fails.append("the hits do not name their damage and their unit")
if not any(line.get("evt") in skipped for line in whole):
    fails.append("the run has none of the messages to skip")
if [line for line in whole if line.get("evt") not in skipped] != filtered:
    fails.append("skipping changed more than the skipped lines")
print("\n".join(fails) or "%d lines, %d after skipping" % (len(whole), len(filtered)))
sys.exit(1 if fails else 0)
CHECK
