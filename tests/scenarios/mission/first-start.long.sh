#!/bin/bash
# A new player lands in mission 1, wins it, tries mission 2, and finds all of it there after a restart.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

"$playtest" --seed 1 --data-dir "$folder" - <<'PLAY'
login
until state Stage
until widget Btn_Auto
tap Btn_Auto
pilot 300
expect state StageEstimate
expect save /finishedMission ["mission-1"]
leave
expect state MainMenu
start mission 2
pilot 20
until widget Btn_Pause
tap Btn_Pause
tap Btn_Leave
until state MainMenu
PLAY

"$playtest" --seed 2 --data-dir "$folder" - <<'PLAY'
login
until state MainMenu
wait 1
tap Tab_Mission
expect text Hornet's Lane
expect save /warCount 2
expect save /currStageNo 2
expect save /ctrlModeSelected true
PLAY
