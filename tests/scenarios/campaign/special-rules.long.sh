#!/usr/bin/env bash
# Plays every sub-mode to a win, and a daily challenge across midnight.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# win MUTATION [OPTION...], with the steps on standard input. The mutation is the only daily one on
# offer. The pilot may lose a war, so it has a few seeds to pass the steps.
win() {
    local mutation=$1 steps seed
    shift
    steps=$(cat)
    mkdir -p "$folder/assets/Cfg"
    python3 - "$mutation" >"$folder/assets/Cfg/GameMissionBYCfg.json" <<'PYTHON'
import json, sys
rules = json.load(open("assets/Cfg/GameMissionBYCfg.json"))
json.dump([rule for rule in rules if rule["type"] != 0 or rule["id"] == sys.argv[1]], sys.stdout)
PYTHON
    for seed in {1..12}; do
        if "$playtest" --seed $seed --save tests/scenarios/saves/challenger.json --add-assets "$folder/assets" \
            "$@" - <<<"$steps" 2>"$folder/errors"; then
            return
        elif grep -q 'unexpected in the log' "$folder/errors"; then
            break
        fi
    done
    cat "$folder/errors"
    exit 1
}

while IFS='|' read -r mutation title message; do
    echo "$title"
    win "$mutation" <<PLAY
login
start mission 2
until widget Btn_Confirm
expect text $title
pilot 600
expect message $message
expect save /todayBYMissionId null
PLAY
done <<TABLE
bank|Imperial Vault|MsgStr_StageForceWin
mines|Mine Hunter|MsgStr_TargetRanObjCreate
convoy|Convoy Raid|MsgStr_StageForceWin
TABLE

while IFS='|' read -r row title; do
    echo "$title"
    win bank <<PLAY
login
start mission 8
until widget Rule:$row
expect no-widget Btn_Ok
tap Rule:$row
expect text $title
tap Btn_Ok
pilot 600
expect message MsgStr_RanObjCreate
expect save /currStageNo 9
PLAY
done <<TABLE
1|Volatile Reactors
2|Frenzied Escorts
3|Fair Fight
4|Silent Guns
TABLE

echo "The egg pays out"
win bank <<'PLAY'
login
start mission 3
pilot 120
expect message MsgStr_EggSkillGeted
expect message MsgStr_EggFinish
PLAY

echo "A won challenge leaves its mission as it was, and the next day brings another"
win bank --now "2026-01-31 23:50:00" <<'PLAY'
login
start mission 2
pilot 300
expect save /todayBYMissionId null
leave
tab Tab_Mission
expect no-text Daily
start mission 2
wait 1
expect text Hornet's Lane
expect no-widget Btn_SubModeInfo
wait 5
tap Btn_Pause
wait 600
tap Btn_Leave
until state MainMenu
tab Tab_Mission
expect text Daily
PLAY
