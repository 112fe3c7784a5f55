#!/usr/bin/env bash
# The lobby is unlocked late one evening; the tributes last through a restart and are new after midnight.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

play() { "$playtest" --data-dir "$folder/data" "$@" -; }
open_tributes() { for _ in $(seq "$1"); do printf 'tap Tribute\nuntil widget Btn_OK\ntap Btn_OK\nwait 0.2\n'; done; }

# Four stars bring five tributes. Only the first mission is won, so all of them hold mother-ships.
echo '{"warCount": 5, "currStageNo": 2, "stageStars": {"1": 3, "2": 1}}' >"$folder/save.json"

echo "unlock, and open two of five"
play --seed 1 --now "2026-01-31 23:00:00" --save "$folder/save.json" <<END
login
tab Tab_Battle
expect no-widget btn_start
tap btn_unlock
expect save /BattleUnlocked true
expect save /items/20001 500
wait 0.2
expect widget Tribute:5
expect no-widget Tribute:6
expect no-widget btn_AdImm
$(open_tributes 2)
END

echo "three are left after a restart; the advert brings five more, once"
play --seed 2 --now "2026-01-31 23:30:00" <<END
login
tab Tab_Battle
$(open_tributes 3)
expect text Every tribute is open
tap btn_AdImm
until widget Tribute:5
$(open_tributes 5)
expect no-widget Tribute
expect no-widget btn_AdImm
expect save /items/20001 2000
END

echo "still nothing just before midnight"
play --seed 3 --now "2026-01-31 23:59:00" <<END
login
tab Tab_Battle
expect text Every tribute is open
expect no-widget btn_AdImm
END

echo "a new day brings tributes and the advert back"
play --seed 4 --now "2026-02-01 00:00:01" <<END
login
tab Tab_Battle
$(open_tributes 5)
expect widget btn_AdImm
END
