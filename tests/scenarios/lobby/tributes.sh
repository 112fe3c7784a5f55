#!/usr/bin/env bash
# The lobby is unlocked late one evening; the tributes last through a restart and are new after midnight. A
# clock set ahead and put right again pays no day twice, nor does one put a day back and forward again.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

data=$folder/data
play() { "$playtest" --data-dir "$data" "$@" -; }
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

# The lobby visited with the clock a year ahead, then put right: that day's board stays with what was opened
# of it, and the real next day draws a new one.
data=$folder/clock
echo '{"warCount": 5, "currStageNo": 2, "stageStars": {"1": 3, "2": 1}, "BattleUnlocked": true}' >"$folder/unlocked.json"

echo "a board today, and another a year ahead, of which two are opened"
play --seed 1 --now "2026-03-10 12:00:00" --save "$folder/unlocked.json" <<END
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

# The day's tributes and the advert's new ones taken, the clock put a day back and then forward again: the day
# that was drawn stays drawn, and its advert spent, until the real next day.
data=$folder/twice
echo '{"warCount": 5, "currStageNo": 2, "stageStars": {"1": 3, "2": 1}, "BattleUnlocked": true}' >"$folder/unlocked.json"

echo "the day's five and the advert's five, all opened"
play --seed 1 --now "2026-03-10 12:00:00" --save "$folder/unlocked.json" <<END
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
