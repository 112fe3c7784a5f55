#!/usr/bin/env bash
# The day's tributes and the advert's new ones taken, the clock put a day back and then forward again: the day
# that was drawn stays drawn, and its advert spent, until the real next day.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

data=$folder/data
play() { "$playtest" --data-dir "$data" "$@" -; }
open_tributes() { for _ in $(seq "$1"); do printf 'tap Tribute\nuntil widget Btn_OK\ntap Btn_OK\nwait 0.2\n'; done; }
echo '{"warCount": 5, "currStageNo": 2, "stageStars": {"1": 3, "2": 1}, "BattleUnlocked": true}' >"$folder/save.json"

echo "the day's five and the advert's five, all opened"
play --seed 1 --now "2026-03-10 12:00:00" --save "$folder/save.json" <<END
login
tab Tab_Battle
expect widget Tribute:5
$(open_tributes 5)
tap btn_AdImm
until widget Tribute:5
$(open_tributes 5)
expect text Every tribute is open
expect no-widget btn_AdImm
END

for now in "2026-03-09 12:00:00" "2026-03-10 12:05:00" "2026-03-10 23:59:00"; do
    echo "nothing new at $now"
    play --seed 2 --now "$now" <<END
login
tab Tab_Battle
expect text Every tribute is open
expect no-widget Tribute
expect no-widget btn_AdImm
END
done

echo "the real next day draws, and its advert is offered"
play --seed 3 --now "2026-03-11 00:00:01" <<END
login
tab Tab_Battle
expect widget Tribute:5
$(open_tributes 5)
expect widget btn_AdImm
END
