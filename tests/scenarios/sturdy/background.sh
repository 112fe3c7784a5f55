#!/usr/bin/env bash
# A war whose window is hidden or loses the focus stands still, and the player comes back to the pause dialog.
set -euo pipefail
playtest=$1

echo "mission"
"$playtest" --seed 1 --save tests/scenarios/saves/middle.json - <<'END'
login
start mission 5
wait 4
expect text 1/12
background
wait 30
foreground
expect text 1/12
expect widget Btn_Resume
tap Btn_Resume
expect no-widget Btn_Resume
tap MagnetBtn
expect widget MagnetDig/Window/Close
background
expect no-widget Btn_Resume
END

echo "survival"
"$playtest" --seed 1 --lang zh --save tests/scenarios/saves/survivor.json - <<'END'
login
start survival
wait 6
expect text 00:05
background
wait 30
foreground
expect text 00:05
expect widget Btn_Resume
END

echo "battle"
"$playtest" --seed 1 --save tests/scenarios/saves/middle.json - <<'END'
login
enter battle 300 500 G2-B-2 G2-B-5
until widget Btn_CloseGuide 6
tap Btn_CloseGuide
wait 2
expect text 04:53
background
wait 30
foreground
expect text 04:53
expect widget Btn_Resume
tap Btn_Resume
wait 2
expect no-text 04:53
END
