#!/usr/bin/env bash
# Saves that decrypt and parse but hold what the game cannot use: a newer cloud copy of that kind leaves a
# good local save alone, and an unfinished war that cannot be resumed is dropped while the rest loads.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

echo '{"playTimeLen": 99999, "warCount": 1, "firstLoginDate": "not a date"}' >"$folder/bad-date.json"
echo '{"playTimeLen": 99999, "warCount": 1, "items": {"1": -1}, "FsupCount": 2147483647,
       "skillAddtionItem4Ship": {"ShipA": [{"id": 1, "lv": 99, "skillIds": ["G2.nothing.9"]}]}}' \
    >"$folder/out-of-range.json"

for cloud in bad-date out-of-range; do
    echo "a newer cloud copy with a $cloud member: the local save stays and the menu works"
    "$playtest" --save tests/scenarios/saves/middle.json --cloud "$folder/$cloud.json" - <<'END'
allow The save is damaged
allow PlayerData.OverrideSave Error..
login
expect state MainMenu
expect save /warCount 5
tab Tab_Fleet
tab Tab_Store
tab Tab_Mission
expect state MainMenu
END
done

for tampering in 's/"wartemp_FleetType": 1/"wartemp_FleetType": 99/' 's/"wartemp_currWaveIdx": 5/"wartemp_currWaveIdx": 500/'; do
    echo "a tampered unfinished war ($tampering): no Continue is offered, and the rest of the save loads"
    sed "$tampering" tests/scenarios/saves/unfinished-war.json >"$folder/tampered.json"
    "$playtest" --save "$folder/tampered.json" - <<'END'
login
expect no-widget Btn_Continue
expect save /hadNofinishWar false
expect save /warCount 3
expect save /currStageNo 2
tab Tab_Fleet
tab Tab_Mission
END
done
