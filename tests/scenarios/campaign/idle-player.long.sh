#!/usr/bin/env bash
# A player who buys nothing and only taps the dialogs away loses mission 4 and every later one.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

for mission in {4..12}; do
    echo "{\"warCount\": $mission, \"currStageNo\": $mission, \"ctrlModeSelected\": true}" >"$folder/save.json"
    "$playtest" --seed "${2:-1}" --save "$folder/save.json" - <<PLAY
login
start mission $mission
idle 600
expect state StageEstimate
expect save /currStageNo $mission
PLAY
done
