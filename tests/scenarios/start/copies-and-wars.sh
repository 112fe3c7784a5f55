#!/usr/bin/env bash
# A save on this computer and a cloud copy that disagree: a repaired save stays beside an older copy, a newer
# copy takes over and the player is told, and one that would undo lasting progress leaves the save alone.
# An unfinished war is read from its snapshot when its flag is damaged, is not offered when no war can be
# built from it, and a veteran with a damaged war count still reaches the menu with the war on offer.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# edit SAVE NAME PYTHON: SAVE (of the saves here, or one made before) with the statement applied to `save`,
# as NAME.json
edit() {
    local source="tests/scenarios/saves/$1.json"
    [[ -f $source ]] || source="$folder/$1.json"
    python3 -c "import json, sys; save = json.load(open(sys.argv[1])); $3; print(json.dumps(save))" \
        "$source" >"$folder/$2.json"
}

edit middle repaired 'save.update(ctrlMode=7, playTimeLen=1000, warCount=40)'
edit middle older 'save.update(ctrlMode=0, playTimeLen=10, warCount=1, currStageNo=2, finishedMission=["mission-1"])'
echo "a repaired save and an older sound copy: the save stays, and says what was put right"
"$playtest" --save "$folder/repaired.json" --cloud "$folder/older.json" - <<'END'
until state Login
wait 1
tap UI_Login/Screen/Actions
until widget Btn_Ok 10
expect text Settings
tap Btn_Ok
until state MainMenu
expect save /warCount 40
expect save /ctrlMode 0
END

edit middle newer 'save.update(playTimeLen=5000, warCount=9); save["items"]["1"] = 4242'
for lang in "en|Your cloud save now takes the place" "zh|云存档已取代本设备上的存档"; do
    echo "a newer copy takes the place of a save played here, and the player is told once (${lang%%|*})"
    "$playtest" --lang "${lang%%|*}" --data-dir "$folder/newer-${lang%%|*}" --save tests/scenarios/saves/middle.json \
        --cloud "$folder/newer.json" - <<END
until state Login
wait 1
tap UI_Login/Screen/Actions
until widget Btn_Ok 10
expect text "${lang#*|}"
review cloud-copy-used
tap Btn_Ok
until state MainMenu
expect save /items/1 4242
expect save /warCount 9
END
    "$playtest" --data-dir "$folder/newer-${lang%%|*}" - <<END
login
expect state MainMenu
expect no-text "${lang#*|}"
END
done

edit commodore veteran 'save.update(GzType={"G2.daodan.0": 1}, payOrder={"o1": {"rvmOrderId": "o1",
    "iap_item_id": "pack", "state": 1, "rewardVos": [{"itemId": 2, "count": 60}], "updateTime": 1}},
    skillAddtionItem4Ship={"ShipA": [{"id": 10000, "lv": 1, "skillIds": ["G2.daodan.0"]}] + [None] * 5})'
# A copy played longer elsewhere that lacks progress won here stays out as a whole, with no error: it is not
# damaged. The player is told which parts it lacks, once, and plays on with the save as it was.
while IFS='|' read -r member pointer value part; do
    echo "a newer copy with $member leaves the save alone, and the player hears that it lacks $part"
    edit veteran thinner "save.update(playTimeLen=99999, $member)"
    "$playtest" --data-dir "$folder/thinner" --save "$folder/veteran.json" --cloud "$folder/thinner.json" - <<END
until state Login
wait 1
tap UI_Login/Screen/Actions
until widget Btn_Ok 10
expect text "Your cloud save was not used"
expect text "$part"
tap Btn_Ok
until state MainMenu
expect save $pointer $value
expect save /warCount 30
expect save /items/1 40000
END
    # The menu has uploaded the save kept: the next start has nothing to say.
    "$playtest" --data-dir "$folder/thinner" - <<END
login
expect state MainMenu
expect no-text "Your cloud save was not used"
expect save $pointer $value
END
    rm -rf "$folder/thinner"
done <<'TABLE'
finishedMission=[]|/finishedMission/3|"mission-4"|Mission progress, stars and the daily challenge
stageStars={}|/stageStars/4|3|Mission progress, stars and the daily challenge
GzType=None|/GzType/G2.daodan.0|1|Skills, skill slots and refits
payOrder={}|/payOrder/o1/state|1|Purchase records
skillAddtionItem4Ship={}|/skillAddtionItem4Ship/ShipA/0/id|10000|Skills, skill slots and refits
battleRankLv=1, finishedMission=[]|/battleRankLv|24|Battles and your rank
TABLE

edit veteran thinner 'save.update(playTimeLen=99999, battleRankLv=1, finishedMission=[])'
for lang in "en|Your cloud save was not used|Battles and your rank" "zh|云存档未被使用|会战与军衔"; do
    IFS='|' read -r code opening part <<<"$lang"
    echo "the copy kept out, told in $code"
    "$playtest" --lang "$code" --save "$folder/veteran.json" --cloud "$folder/thinner.json" - <<END
until state Login
wait 1
tap UI_Login/Screen/Actions
until widget Btn_Ok 10
expect text "$opening"
expect text "$part"
review copy-kept-out
tap Btn_Ok
until state MainMenu
END
done

for flag in 1 '"true"' None DELETE; do
    echo "the war's flag as $flag, with the whole snapshot: the war is offered and goes on from its wave"
    if [[ $flag == DELETE ]]; then
        edit unfinished-war flag 'del save["hadNofinishWar"]'
    else
        edit unfinished-war flag "save['hadNofinishWar'] = $flag"
    fi
    "$playtest" --seed 1 --save "$folder/flag.json" - <<'END'
login
until widget Btn_Continue
tap Btn_Continue
until message Msg_WaveChange
wait 1
expect text 6/11
expect text 4321
END
done

for formation in 0 2; do
    echo "a snapshot in formation $formation is no war that can be built: it is dropped, and the player told"
    edit unfinished-war formation "save['wartemp_FleetFormationType'] = $formation"
    "$playtest" --save "$folder/formation.json" - <<'END'
until state Login
wait 1
tap UI_Login/Screen/Actions
until widget Btn_Ok 10
expect text "The unfinished mission, which cannot be resumed"
tap Btn_Ok
until state MainMenu
expect no-widget Btn_Continue
expect save /hadNofinishWar false
expect save /warCount 3
END
done

echo "a war count lost beside an unfinished war: the menu, not the first war, and the war is offered"
edit unfinished-war no-count 'save["warCount"] = None'
"$playtest" --save "$folder/no-count.json" - <<'END'
until state Login
wait 1
tap UI_Login/Screen/Actions
until widget Btn_Ok 10
tap Btn_Ok
until state MainMenu
until widget Btn_Continue
expect save /warCount 1
expect save /hadNofinishWar true
END

echo "a daily challenge that names no challenge mission gives way to a new one on the Missions page"
edit challenger no-challenge 'save["todayBYMissionId"] = "text"'
"$playtest" --save "$folder/no-challenge.json" - <<'END'
until state Login
wait 1
tap UI_Login/Screen/Actions
until widget Btn_Ok 10
expect text "the daily challenge"
tap Btn_Ok
until state MainMenu
tap POIJumper
wait 1
expect text DAILY
expect text "Daily challenge: rob the vault ship."
END
