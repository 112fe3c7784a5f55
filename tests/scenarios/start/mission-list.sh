#!/usr/bin/env bash
# A list panel in both languages: its rows are translated, and a drag brings the last one into reach.
set -euo pipefail
playtest=$1

list() {
    "$playtest" --lang "$1" --save "$(dirname "$0")/../saves/middle.json" - <<END
login
wait 1
expect text $2
shot build/shots/mission-list-$1.png
drag mUICtrl_StartMission/List -600 0 0.3
wait 1
expect text $3
END
}
list en "Iron Line" "First Contact"
list zh 钢铁防线 初次接触
