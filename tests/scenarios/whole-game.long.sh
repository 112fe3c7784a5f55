#!/bin/bash
# One player in each language, from the first start through missions, every page of the menu, survival and a
# battle, on nothing but what the game gives; a restart finds it all in the save.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

seed=0
play() {
    "$playtest" --books --seed $((++seed)) --lang "$language" --data-dir "$folder/$language" - >"$folder/log"
    cat "$folder/log"
}

# win_mission NUMBER: plays it again after a loss, as a player would.
win_mission() {
    for _ in {1..5}; do
        play <<PLAY
login
start mission $1
pilot 600
expect state StageEstimate
leave
spend
PLAY
        if grep -q "mission-$1 Win" "$folder/log"; then return; fi
    done
    echo "mission $1 was not won"
    exit 1
}

for language in en zh; do
    play <<'PLAY'
login
until state Stage
pilot 600
expect save /finishedMission ["mission-1"]
leave
tab Tab_Store
tap Tab_Calendar
tap Gift
tab Tab_Store
tap Tab_Daily
tap FreeGold/Btn_Take
tab Tab_Store
tap MissionGift/Btn_Claim
tab Tab_Fleet
expect save /currStageNo4Gift 2
PLAY
    for mission in 2 3 4; do win_mission $mission; done

    play <<'PLAY'
login
tab Tab_Fleet
tap Entry_ShipB
tab Tab_Refit
tap G2.daodan.0/Alternative
tap btnOk
tab Tab_Handbook
tap Entry_power
tap mBtn_settings
way-out
start survival B
pilot 4000
expect state SurviveStageEstimate
leave
start battle
pilot 400
expect state BattleEstimate
leave
PLAY

    play <<'PLAY'
login
expect state MainMenu
expect save /currStageNo 5
expect save /BattleUnlocked true
expect save /hadNofinishWar false
tab Tab_Refit
tap G2.daodan.0/Alternative
expect no-widget btnOk
PLAY
done
