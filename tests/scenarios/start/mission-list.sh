#!/usr/bin/env bash
# A list panel in both languages: a row shows its name in the one and not in the other.
set -euo pipefail
playtest=$1

list() {
    "$playtest" --lang "$1" --save "$(dirname "$0")/../saves/middle.json" - <<END
login
wait 1
expect text $2
expect no-text $3
shot build/shots/mission-list-$1.png
END
}
list en "Iron Line" 钢铁防线
list zh 钢铁防线 "Iron Line"
