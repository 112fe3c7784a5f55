#!/usr/bin/env bash
# The pilot plays each fleet for six minutes at most, and uses the fleet's power on the way.
set -euo pipefail
playtest=$1

for fleet in A B C D E F; do
    "$playtest" --seed 2 --save tests/scenarios/saves/survivor.json - <<END
login
start survival $fleet
pilot 360
expect message MsgStr_Sur_ClearPower
END
done
