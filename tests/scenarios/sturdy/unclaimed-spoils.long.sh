#!/bin/bash
# unclaimed-spoils.long.sh PLAYTEST: a war's spoils are kept when the result screen is closed before its
# claim, by a quit or by a kill, in a mission, a survival war and a battle: the next start grants what the
# claim would have paid, once, and a start after that grants nothing more. A claim followed by a quit pays
# once too, and so does a claim that the store could not take before a kill. Spoils owed here are granted
# once onto a newer cloud copy from another device that takes the save's place.
set -euo pipefail
playtest=$1
here=tests/scenarios
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# count FILE ITEM [PLACE]: the count of an item in the last save printed to the file, or in the first.
count() {
    python3 - "$1" "$2" "${3:--1}" <<'PY'
import json, sys
lines = [line for line in open(sys.argv[1]) if line.startswith('{"playTimeLen"')]
print(json.loads(lines[int(sys.argv[3])])["items"].get(sys.argv[2], 0))
PY
}

# start DATA ITEM: a start that only logs in, and the count of the item then.
start() {
    "$playtest" --data-dir "$1" - >"$1/start" <<<$'login\nprint save'
    count "$1/start" "$2"
}

# mode NAME ITEM OPTIONS SCENARIO: SCENARIO plays one war from a fresh folder up to its result screen.
mode() {
    local name=$1 item=$2 options=$3 scenario=$4
    # The claim, then a quit: what the war pays.
    local data="$folder/$name-claim"
    mkdir "$data"
    # shellcheck disable=SC2086
    "$playtest" --data-dir "$data" $options - >"$data/run" <<<"$scenario"$'\nprint save\nleave\nprint save'
    local before claimed
    before=$(count "$data/run" "$item" 0)
    claimed=$(count "$data/run" "$item")
    ((claimed > before)) || { echo "$name: the claim paid nothing ($before before, $claimed after)"; exit 1; }
    local again
    again=$(start "$data" "$item")
    ((again == claimed)) || { echo "$name: claimed and quit, the next start has $again, not $claimed"; exit 1; }

    # The last: a claim that the store, held by another program, cannot take, and then a kill. The cloud copy
    # made as the result is left holds the claim; the store holds neither.
    for ending in quit crash held-claim; do
        data="$folder/$name-$ending"
        mkdir "$data"
        local step="" expected=9
        case $ending in
            quit) expected=0 ;;
            crash) step=$'\ncrash' ;;
            held-claim) step=$'\nwait 5\nhold-store\nleave\ncrash' ;;
        esac
        local status=0
        # shellcheck disable=SC2086
        "$playtest" --data-dir "$data" $options - >/dev/null 2>&1 <<<"$scenario$step" || status=$?
        ((status == expected)) || { echo "$name, $ending: the run ended with status $status"; exit 1; }
        local first second
        first=$(start "$data" "$item")
        second=$(start "$data" "$item")
        if ((first != claimed || second != claimed)); then
            echo "$name, $ending: the next starts have $first and $second, not $claimed"
            exit 1
        fi
    done
    echo "$name: $before before the war and $claimed after it, whether claimed, quit or killed on its result, or killed after a claim the store could not take"
}

mission='login
until state Stage
until widget Btn_Auto
tap Btn_Auto
pilot 300
expect state StageEstimate'
mode mission 1 "--seed 1" "$mission"

# Spoils owed on this computer, and a cloud copy played longer on another device, which holds this save's
# lasting progress and a wallet of its own, takes the save's place at the next start: the spoils are granted
# onto the copy, once. A kill may end that start on the notice that the copy took over, before the menu's
# upload, with the store taking writes or held by another program; or after the menu has uploaded the copy
# with the spoils, with the store held: no start after it grants them again, nor one to which the host sends
# the old copy again. (The copy comes only as the answer to a login, and the load follows it at once.)
owed="$folder/owed"
mkdir "$owed"
status=0
"$playtest" --seed 1 --data-dir "$owed" - >"$owed/run" 2>&1 <<<"$mission"$'\nprint save\ncrash' || status=$?
((status == 9)) || { echo "takeover: the war ended with status $status"; exit 1; }
spoils=$(($(count "$folder/mission-claim/run" 1) - $(count "$folder/mission-claim/run" 1 0)))
python3 - "$owed/run" "$folder/elsewhere.json" <<'PY'
import json, sys
save = json.loads([line for line in open(sys.argv[1]) if line.startswith('{"playTimeLen"')][-1])
save.update(playTimeLen=save["playTimeLen"] + 3600, warCount=save["warCount"] + 7)
save["items"]["1"] = 4242
json.dump(save, open(sys.argv[2], "w"))
PY
wars=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["warCount"])' "$folder/elsewhere.json")

# The start that grants spoils owed says so, in the word on the save after the login, and only that start.
told="$folder/told"
cp -r "$owed" "$told"
"$playtest" --data-dir "$told" - >"$told/run" <<END || { echo "the late spoils were not told of"; cat "$told/run"; exit 1; }
until state Login
wait 1
tap UI_Login/Screen/Actions
until widget Btn_Ok 10
expect text "The spoils of your last fight were never claimed"
expect text "Gold +$(python3 -c 'import sys; print(f"{int(sys.argv[1]):,}")' "$spoils")"
tap Btn_Ok
until state MainMenu
END
"$playtest" --data-dir "$told" - >"$told/again" <<'END' || { echo "a later start told of them again"; cat "$told/again"; exit 1; }
until state Login
wait 1
tap UI_Login/Screen/Actions
until state MainMenu
expect no-text "never claimed"
END
granted=$((4242 + spoils))
for ending in whole kill-at-notice held-kill-at-notice held-kill-in-menu; do
    data="$folder/takeover-$ending"
    cp -r "$owed" "$data"
    hold="" menu="" kill="" expected=9
    [[ $ending == held-* ]] && hold=hold-store
    case $ending in
        whole) menu=$'tap Btn_Ok\nuntil state MainMenu' expected=0 ;;
        *-at-notice) kill=crash ;;
        *-in-menu) menu=$'tap Btn_Ok\nuntil state MainMenu' kill=crash ;;
    esac
    status=0
    "$playtest" --data-dir "$data" --cloud "$folder/elsewhere.json" - >"$data/takeover" 2>&1 <<END || status=$?
$hold
until state Login
wait 1
tap UI_Login/Screen/Actions
until widget Btn_Ok 10
expect text "Your cloud save now takes the place"
expect text "The spoils of your last fight were never claimed"
$menu
expect save /items/1 $granted
expect save /warCount $wars
$kill
END
    ((status == expected)) || { echo "takeover, $ending: the start ended with status $status"; cat "$data/takeover"; exit 1; }
    first=$(start "$data" 1)
    second=$(start "$data" 1)
    "$playtest" --data-dir "$data" --cloud "$folder/elsewhere.json" - >"$data/again" <<<$'login\nprint save'
    again=$(count "$data/again" 1)
    if ((first != granted || second != granted || again != granted)); then
        echo "takeover, $ending: the starts after it have $first, $second and $again gold, not $granted"
        exit 1
    fi
done

echo "takeover: $spoils gold owed here and a copy from elsewhere with 4242 give $granted, once, also across a kill on the notice or in the menu, the store held or not"

mode survival 1 "--seed 1 --save $here/saves/middle.json" 'login
start survival
idle 900
expect state SurviveStageEstimate'

mode battle 2 "--seed 1 --save $here/saves/middle.json" 'login
enter battle 10 500 G2-B-1
until message MsgStr_BattleLose 12
pilot 100
expect state BattleEstimate'
