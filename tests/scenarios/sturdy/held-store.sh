#!/bin/bash
# held-store.sh PLAYTEST: another program holds the settings store across the end of a mission, a survival war
# and a battle, and across a purchase, which is refused before any payment. Each result still shows; once the
# store is let go the game writes what it owed by itself, and a new start finds exactly that save. A quit while the store is still held keeps the
# save from before and says so.
set -euo pipefail
playtest=$1
here=tests/scenarios
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# The save as the game held it before it was killed, and as the next start reads it, must be the same but for
# the play time, which the next start's own save adds to.
same_save() {
    python3 - "$1" "$2" "$3" <<'PY'
import json, sys
def last_save(path):
    lines = [line for line in open(path) if line.startswith('{"playTimeLen"')]
    save = json.loads(lines[-1])
    save.pop("playTimeLen")
    return save
before, after = last_save(sys.argv[1]), last_save(sys.argv[2])
if before != after:
    changed = sorted(k for k in before if before[k] != after.get(k))
    sys.exit(f"{sys.argv[3]}: the next start read another save; it differs in {changed}")
PY
}

# trial NAME OPTIONS SAVE SCENARIO [CHECKS]: runs one war or purchase on a fresh folder from the save; the
# scenario ends in the crash step, so nothing is written on the way out. Then a new start, from the local
# store alone, must read the save that the game held.
trial() {
    local name=$1 options=$2 save=$3 scenario=$4 data="$folder/$1"
    mkdir "$data"
    local status=0
    # shellcheck disable=SC2086
    "$playtest" --data-dir "$data" $options ${save:+--save "$save"} - <<<"$scenario"$'\nrelease-store\nwait 6\nexpect written\nprint save\ncrash' \
        >"$data/before" 2>"$data/errors" || status=$?
    if ((status != 9)); then
        echo "$name: the run ended with status $status before its crash step"
        cat "$data/errors"
        exit 1
    fi
    if ! grep -q 'database is locked' "$data/errors"; then
        echo "$name: no write failed while the store was held"
        cat "$data/errors"
        exit 1
    fi
    rm -f "$data/cloud-save.txt"
    # shellcheck disable=SC2086
    "$playtest" --data-dir "$data" $options - >"$data/after" <<<$'login\nexpect written\nprint save\n'"${5:-}"
    same_save "$data/before" "$data/after" "$name"
    echo "$name: done with the store held, and the save written once it was let go is what the next start reads"
}

trial mission "--seed 1" "" 'login
until state Stage
until widget Btn_Auto
tap Btn_Auto
hold-store
pilot 300
expect state StageEstimate
expect owed
leave
expect state MainMenu
expect owed' 'expect save /finishedMission ["mission-1"]
expect save /warCount 1'

trial survival "--seed 1" $here/saves/middle.json 'login
start survival
hold-store
idle 900
expect state SurviveStageEstimate
expect owed
leave
expect state MainMenu' 'expect save /warCount 6'

trial battle "--seed 1" $here/saves/middle.json 'login
enter battle 10 500 G2-B-1
hold-store
until message MsgStr_BattleLose 12
pilot 100
expect state BattleEstimate
expect owed
leave
expect state MainMenu' 'expect save /warCount 6'

trial purchase "--seed 1 --host $here/store/selling-host.json" $here/store/customer.json 'login
wait 0.5
tap Bonus:3
wait 0.5
tap Tab_Calendar
tap Btn_Unlock
wait 0.5
hold-store
double-tap Btn_Order:3
wait 0.2
expect text "Purchases are paused"
expect save /items/2 100
tap Btn_Ok
expect owed' 'expect save /items/2 100'
orders=$(grep -o '"state":1,' "$folder/purchase/after" | wc -l || true)
if ((orders != 0)); then
    echo "purchase: $orders paid orders in the save, though no payment could be asked for"
    exit 1
fi

# Quitting while the store is still held: the game tries for a few seconds, then says so and keeps the old save.
mkdir "$folder/quit"
"$playtest" --data-dir "$folder/quit" --save $here/saves/middle.json - >/dev/null 2>"$folder/quit/errors" <<'PLAY'
login
tab Tab_Fleet
hold-store
tap Btn_Upgrade
wait 0.5
expect owed
expect save /items/1 12300
PLAY
grep -q 'starwake: the latest progress could not be saved' "$folder/quit/errors" ||
    { echo "quit: the failed write was not reported"; cat "$folder/quit/errors"; exit 1; }
"$playtest" --data-dir "$folder/quit" - >/dev/null <<'PLAY'
login
expect save /items/1 12500
PLAY
echo "quit: reported, and the save from before the store was held is kept"

# The same quit in a Chinese game says so in Chinese.
mkdir "$folder/quit-zh"
"$playtest" --lang zh --data-dir "$folder/quit-zh" --save $here/saves/middle.json - >/dev/null \
    2>"$folder/quit-zh/errors" <<'PLAY'
login
tab Tab_Fleet
hold-store
tap Btn_Upgrade
wait 0.5
expect owed
PLAY
grep -q 'starwake：最近的进度未能保存。' "$folder/quit-zh/errors" ||
    { echo "quit, in Chinese: the failed write was not reported so"; cat "$folder/quit-zh/errors"; exit 1; }

# The same quit with the held file emptied or cut short under the game: the quit says that the earlier
# progress is not kept.
for change in empty-store cut-store; do
    mkdir "$folder/quit-$change"
    "$playtest" --data-dir "$folder/quit-$change" --save $here/saves/middle.json - >/dev/null \
        2>"$folder/quit-$change/errors" <<PLAY
login
tab Tab_Fleet
hold-store
$change
tap Btn_Upgrade
wait 0.5
expect owed
PLAY
    if ! grep -q 'at the quit: Your progress could not be saved' "$folder/quit-$change/errors" ||
        grep -q 'earlier progress is kept' "$folder/quit-$change/errors"; then
        echo "quit after $change: the message did not say that the earlier progress is lost"
        cat "$folder/quit-$change/errors"
        exit 1
    fi
    echo "quit after $change: the message says the earlier progress is not kept"
done
