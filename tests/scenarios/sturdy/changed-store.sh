#!/bin/bash
# changed-store.sh PLAYTEST: the settings store's file is deleted, emptied, cut short or replaced by another file
# in the middle of a mission. The win is written all the same, with everything else the save held, and a new
# start finds it. A damaged file is kept beside the fresh one.
set -euo pipefail
playtest=$1
here=tests/scenarios
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

for change in delete-store empty-store cut-store replace-store; do
    data="$folder/$change"
    mkdir "$data"
    status=0
    "$playtest" --seed 1 --data-dir "$data" --save $here/saves/middle.json - >/dev/null 2>"$data/errors" <<PLAY || status=$?
login
start mission 2
$change
pilot 300
expect state StageEstimate
leave
expect state MainMenu
expect written
crash
PLAY
    if ((status != 9)); then
        echo "$change: the run ended with status $status before its crash step"
        cat "$data/errors"
        exit 1
    fi
    # From the local store alone: the cloud copy would hide a save that was lost.
    rm -f "$data/cloud-save.txt"
    "$playtest" --data-dir "$data" - <<'PLAY'
login
expect written
expect save /warCount 6
expect save /finishedMission ["mission-1","mission-2","mission-3","mission-4"]
PLAY
    echo "$change: the win and the rest of the save are written to a fresh store"
done
for change in cut-store replace-store; do
    ls "$folder/$change"/settings.db.damaged-* >/dev/null ||
        { echo "$change: the damaged file was not kept"; exit 1; }
done
