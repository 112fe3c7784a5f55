#!/usr/bin/env bash
# The lobby visited with the clock a year ahead, then put right: that day's board stays with what was opened
# of it, and the real next day draws a new one.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

play() { "$playtest" --data-dir "$folder/data" "$@" -; }
open_tributes() { for _ in $(seq "$1"); do printf 'tap Tribute\nuntil widget Btn_OK\ntap Btn_OK\nwait 0.2\n'; done; }

# Four stars bring five tributes.
echo '{"warCount": 5, "currStageNo": 2, "stageStars": {"1": 3, "2": 1}, "BattleUnlocked": true}' >"$folder/save.json"

echo "a board today, and another a year ahead, of which two are opened"
play --seed 1 --now "2026-03-10 12:00:00" --save "$folder/save.json" <<END
login
tab Tab_Battle
expect widget Tribute:5
END
play --seed 2 --now "2027-03-10 12:00:00" <<END
login
tab Tab_Battle
expect widget Tribute:5
$(open_tributes 2)
END

echo "with the clock put right, the three left stay, and once opened nothing comes until midnight"
play --seed 3 --now "2026-03-10 12:05:00" <<END
login
tab Tab_Battle
expect widget Tribute:3
expect no-widget Tribute:4
$(open_tributes 3)
expect text Every tribute is open
END
play --seed 4 --now "2026-03-10 23:59:00" <<END
login
tab Tab_Battle
expect text Every tribute is open
END

echo "the real next day draws"
play --seed 5 --now "2026-03-11 00:00:01" <<END
login
tab Tab_Battle
expect widget Tribute:5
END
