#!/usr/bin/env bash
# The content check refuses a copy of the assets with one thing damaged that would only fail later in play,
# and names what is wrong. Each case: what the message names, and a command that damages the copy.
set -euo pipefail
playtest=$1
assets=$(realpath assets)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

only_heading() { head -n 1 "$1" >"$work/heading" && mv "$work/heading" "$1"; }
cut_middle() { python3 -c 'import sys; b = open(sys.argv[1], "rb").read(); n = len(b); open(sys.argv[1], "wb").write(b[:n // 4] + b[n // 2:])' "$1"; }
zero_stretch() { python3 -c 'import sys; b = bytearray(open(sys.argv[1], "rb").read()); n = len(b); b[n // 3:n // 3 + 400] = bytes(400); open(sys.argv[1], "wb").write(b)' "$1"; }
half() { head -c $(($(stat -c %s "$1") / 2)) "$1" >"$work/half" && mv "$work/half" "$1"; }

cases=(
    "Cfg/StageData|only_heading Cfg/StageData.csv"
    "type Survival|grep -v ',survival-1,' Cfg/StageData.csv >x; mv x Cfg/StageData.csv"
    "battle-1|grep -v ',battle-1,' Cfg/StageData.csv >x; mv x Cfg/StageData.csv"
    "Cfg/BattleRanksCfg|only_heading Cfg/BattleRanksCfg.csv"
    "Cfg/LvInStageSurvive|only_heading Cfg/LvInStageSurvive.csv"
    "out of place|sed -i '3d' Cfg/LvInStage.csv"
    "Cfg/SkillProperties_Mssion_Emeny|only_heading Cfg/SkillProperties_Mssion_Emeny.csv"
    "Cfg/SurviveBossInfo|echo '[]' >Cfg/SurviveBossInfo.json"
    "Cfg/Qiandao|echo '[]' >Cfg/Qiandao.json"
    "type M|echo '{\"S\": [{\"type\": \"Exp\", \"count\": 1, \"weight\": 1}]}' >Cfg/DropObj.json"
    "Scenes/Boot|rm Scenes/Boot.json"
    "T/SkillLvIncon/Lv3|rm T/SkillLvIncon/Lv3.json"
    "T/Ranks/base_2|rm T/Ranks/base_2.svg"
    "T/Tribute/TributeLv_4|rm T/Tribute/TributeLv_4.svg"
    "T/RanksSurvive/badge_37|rm T/RanksSurvive/badge_37.svg"
    "Video/StartWar2|rm Video/StartWar2.json"
    "P/Mission/WarCtrl/EggCtrl|rm P/Mission/WarCtrl/EggCtrl.json"
    "P/Survival/WarCtrl/KizunaMgr|rm P/Survival/WarCtrl/KizunaMgr.json"
    "P/Battle/WarCtrl/PoolMgr|rm P/Battle/WarCtrl/PoolMgr.json"
    "UI/Locker|rm UI/Locker.json"
    "UI/UI_ShopAD|rm UI/UI_ShopAD.json"
    "P/SoundMgr|rm P/SoundMgr.json"
    "T/ItemIcon/mori|rm T/ItemIcon/mori.svg"
    "P/Survival/Zd_Stage/G2_CCY_GZ|rm P/Survival/Zd_Stage/G2_CCY_GZ.json"
    "T/face/C|sed -i 's/\"face\": \"C\"/\"face\": \"A\"/' Cfg/Game.json; rm T/face/C.svg"
    "T/ItemIcon/WangShiBuJi|rm T/ItemIcon/WangShiBuJi.svg"
    "T/ItemIcon/77|sed -i '0,/\"item_id\": 1,/s//\"item_id\": 77,/' Cfg/Qiandao.json"
    "Music/Menu.ogg|cut_middle Music/Menu.ogg"
    "Sound/English/Victory.ogg|zero_stretch Sound/English/Victory.ogg"
    "Sound/Fx/Beam.ogg|half Sound/Fx/Beam.ogg"
    "Language/Kit.csv|rm Language/Kit.csv"
)

failures=0
for entry in "${cases[@]}"; do
    named=${entry%%|*}
    damage=${entry#*|}
    copy="$work/assets"
    rm -rf "$copy"
    cp -r "$assets" "$copy"
    (cd "$copy" && eval "$damage")
    if log=$("$playtest" --check-content --assets "$copy" 2>&1); then
        echo "passed after: $damage"
        failures=$((failures + 1))
    elif ! grep -qF "$named" <<<"$log"; then
        echo "after '$damage' the check did not name $named: $log"
        failures=$((failures + 1))
    fi
done
"$playtest" --check-content --assets "$assets" || { echo "the real content was refused"; failures=$((failures + 1)); }
echo "$((${#cases[@]} + 1 - failures)) passed, $failures failed"
((failures == 0))
