#!/usr/bin/env bash
# The content check refuses a copy of the assets with one thing damaged that would only fail later in play,
# and names what is wrong in its first line, without the damaged file's raw bytes. Each case: what the first
# line names, and a command that damages the copy.
set -euo pipefail
playtest=$1
assets=$(realpath assets)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

only_heading() { head -n 1 "$1" >"$work/heading" && mv "$work/heading" "$1"; }
cut_middle() { python3 -c 'import sys; b = open(sys.argv[1], "rb").read(); n = len(b); open(sys.argv[1], "wb").write(b[:n // 4] + b[n // 2:])' "$1"; }
zero_stretch() { python3 -c 'import sys; b = bytearray(open(sys.argv[1], "rb").read()); n = len(b); b[n // 3:n // 3 + 400] = bytes(400); open(sys.argv[1], "wb").write(b)' "$1"; }
half() { head -c $(($(stat -c %s "$1") / 2)) "$1" >"$work/half" && mv "$work/half" "$1"; }
noise() { python3 -c 'import random, sys; r = random.Random(7); open(sys.argv[1], "wb").write(bytes(r.randrange(256) for _ in range(3000)))' "$1"; }
# set_row FILE KEY CELLS: the row of that key gets these cells after its key
set_row() { sed -i -E "s/^($2),.*/\1,$3/" "$1"; }
zeros() { printf '0,%.0s' $(seq "$1") | sed 's/,$//'; }
m1=Cfg/waves/mission-1.csv
s1=Cfg/waves/survival-1.csv
# empty_wave FILE WAVE: no ship of the table comes with that wave
empty_wave() { python3 -c '
import sys
path, column = sys.argv[1], int(sys.argv[2])
lines = open(path).read().split("\n")
keys = [line.split(",")[0] for line in lines]
for row in range(keys.index("ShipResName.S") + 1, keys.index("ShipResName.E")):
    cells = lines[row].split(",")
    cells[column] = "0"
    lines[row] = ",".join(cells)
open(path, "w").write("\n".join(lines))' "$1" "$2"; }
# huge_png FILE: the picture's header says 60000x60000, with a checksum that fits
huge_png() { python3 -c '
import struct, sys, zlib
b = bytearray(open(sys.argv[1], "rb").read())
b[16:24] = struct.pack(">II", 60000, 60000)
b[29:33] = struct.pack(">I", zlib.crc32(bytes(b[12:29])))
open(sys.argv[1], "wb").write(b)' "$1"; }

cases=(
    "Cfg/StageData|only_heading Cfg/StageData.csv"
    "type Survival|grep -v ',survival-1,' Cfg/StageData.csv >x; mv x Cfg/StageData.csv"
    "Cfg/StageData has no stage of the type Battle|grep -v ',battle-1,' Cfg/StageData.csv >x; mv x Cfg/StageData.csv"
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
    "Cfg/waves/mission-1.csv: it has no waves|: >$m1"
    "Cfg/waves/mission-1.csv: |noise $m1"
    "Cfg/waves/mission-1.csv: it has no waves|head -n 1 $m1 | cut -d, -f1 >x; mv x $m1"
    "Cfg/waves/mission-1.csv: the region ShipResName needs|sed -i '/^ShipResName.E/d' $m1"
    "Cfg/waves/mission-1.csv: row 21 (\"junk\") stands outside|echo 'junk,1,2' >>$m1"
    "Cfg/waves/mission-1.csv: row 2 has 17 cells|sed -i '2s/$/,,/' $m1"
    "Cfg/waves/mission-1.csv: row 3, wave 1: a count cannot be below 0|sed -i 's/^G1-S-0,\([0-9]\)/G1-S-0,-\1/' $m1"
    "Cfg/waves/mission-1.csv: row 13 (\"TTL\"), wave 1: \"soon\" is not a whole number|sed -i 's/^TTL,[0-9]*/TTL,soon/' $m1"
    "Cfg/waves/mission-1.csv: row 4 (\"G1-M-0\") has no cell for wave 14|sed -i 's/^\(G1-M-0.*\),[0-9]*$/\1/' $m1"
    "Cfg/waves/mission-1.csv: row 4: \"G1-S-0\" stands twice, first in row 3|sed -i 's/^G1-M-0,/G1-S-0,/' $m1"
    "Cfg/waves/mission-1.csv: the row \"Loop\" is missing|sed -i '/^Loop,/d' $m1"
    "Cfg/waves/mission-1.csv: wave 1 (column 2) sends no ships|sed -i -E 's/^(G1-[A-Za-z0-9-]+),[0-9]+/\1,0/' $m1"
    "Cfg/waves/mission-1.csv: no wave sends a ship whose name holds \"Boss\"|set_row $m1 G1-Boss-0 \$(zeros 14)"
    "Cfg/waves/mission-1.csv: no wave sends a ship of the type Boss|cp P/Survival/Ships/G1-FS-Boss-Warlord.json P/Mission/Ships/; sed -i 's/^G1-Boss-0,/G1-FS-Boss-Warlord,/' $m1"
    "Cfg/waves/mission-1.csv: 读取不到资源：P/Mission/Ships/G1-Nothing|echo 'G1-Nothing,1,1,1,1,1,1,1,1,1,1,1,1,1,1' >x; sed -i '/^ShipResName.S/r x' $m1"
    "Cfg/waves/battle-1.csv: no wave sends a ship whose name holds \"Boss\"|set_row Cfg/waves/battle-1.csv G1-Boss-Battle \$(zeros 11)"
    "Cfg/waves/battle-1.csv: the flagship comes with wave 10, after 450 s|set_row Cfg/waves/battle-1.csv G1-Boss-Battle 0,0,0,0,0,0,0,0,0,1,0"
    "Cfg/waves/survival-1.csv: a survival table needs at least two waves|cut -d, -f1,2 Cfg/waves/survival-1.csv >x; sed -i '1s/,.*/,1/' x; sed -i 's/^G1-S-0,0/G1-S-0,4/; s/^G1-FS-Boss-Warlord,0/G1-FS-Boss-Warlord,1/' x; mv x Cfg/waves/survival-1.csv"
    "Cfg/StageData.csv row 16 holds the control byte \\x00|printf '1,mission-13,KEY_Mission01_Name\\0zz,x\\n' >>Cfg/StageData.csv"
    "Cfg/StageData.csv row 3 is left out: its type \"\\xFF\" is not a whole number|sed -i '3s/,0,waves/,\\xff,waves/' Cfg/StageData.csv"
    "Cfg/BattleRanksCfg.csv row|noise Cfg/BattleRanksCfg.csv; sed -i '1i rankLv,a,b,c,d' Cfg/BattleRanksCfg.csv"
    "/Language/CsvPaths.txt lists \"/Language/\\x01\\xFF.csv\"|printf '/Language/\\x01\\xff.csv\\n' >>Language/CsvPaths.txt"
    "/Language/Kit.csv must be listed once in /Language/CsvPaths.txt|sed -i '/Kit.csv/d' Language/CsvPaths.txt"
    "Physics.json has no layer|rm Physics.json"
    "Cfg/LvInStage.csv row 1 holds the control byte|noise Cfg/LvInStage.csv"
    "Cfg/LvInStage.csv row 2 needs a level and its experience|printf 'Lv,Exp\\nlow,high\\n' >Cfg/LvInStage.csv"
    "Cfg/LvInStageSurvive.csv row 302 gives the level 1 again|printf '1,2\\n' >>Cfg/LvInStageSurvive.csv"
    "Cfg/waves/mission-1.csv: row 11 holds the control byte \\x00|sed -i '11s/Mission/Mis\\x00sion/' $m1"
    "/Language/Kit.csv row 6: the row Kit_Note holds a control byte|sed -i '6s/,/,\\x00/2' Language/Kit.csv"
    "/Language/Kit.csv row 6: the row Kit_Note holds bytes that are not UTF-8: \\xC3(|sed -i '6s/,/,\\xc3(/2' Language/Kit.csv"
    # Counts that no war could hold
    "Cfg/waves/mission-1.csv: row 3, wave 1: a count of 2147483647 is more than the 300 ships|sed -i 's/^G1-S-0,[0-9]*/G1-S-0,2147483647/' $m1"
    "Cfg/waves/mission-1.csv: row 3, wave 1: a count of 10000000 is more than the 300 ships|sed -i 's/^G1-S-0,[0-9]*/G1-S-0,10000000/' $m1"
    "Cfg/waves/mission-1.csv: wave 1 (column 2) gives the skill 4242, and there is no skill of that number|sed -i 's/^SkillGet,[^,]*/SkillGet,4242/' $m1"
    "Cfg/Game.json: initG must be from 0 to 1000000, not -500|sed -i '0,/\"initG\": [0-9]*/s//\"initG\": -500/' Cfg/Game.json"
    "Cfg/Game.json: gift_kill.reward_d[0] must be from 0 to 1000000, not 2147483647|sed -i '0,/\"reward_d\": \[[0-9]*/s//\"reward_d\": [2147483647/' Cfg/Game.json"
    "Cfg/BattleRanksCfg.csv row 3: dPlus must be from 0 to 100000 diamonds, not \"2147483648\"|sed -i '3s/,[0-9]*\$/,2147483648/' Cfg/BattleRanksCfg.csv"
    "T/Ships/g1-s-2.png is damaged: it is 60000x60000 pixels|huge_png T/Ships/g1-s-2.png"
    "T/Ships/g1-s-2.png is damaged: its IDAT chunk is damaged|zero_stretch T/Ships/g1-s-2.png"
    "Cfg/SkillProperties_Mssion_Player.csv row 4: it has no cell in the column \"lv\"|sed -i '4s/,[^,]*\$//' Cfg/SkillProperties_Mssion_Player.csv"
    "Cfg/GameMission.json: maxFleetSize must fit the pool|sed -i 's/\"maxFleetSize\": [0-9]*/\"maxFleetSize\": 0/' Cfg/GameMission.json"
    "Palette.json: the colour accent: \"#FFBE3Q\" is not a colour|sed -i 's/\"accent\": \"#FFBE3D\"/\"accent\": \"#FFBE3Q\"/' Palette.json"
    "Cfg/Game.json: the key \"initG\" stands twice, in lines 2 and 3|sed -i '2a \"initG\": 7,' Cfg/Game.json"
    "UI/Locker.json: the key \"LockShip\" stands twice, in lines 3 and 5|sed -i '2a \"LockShip\": {},' UI/Locker.json"
    # Times that no player waits out: a wiped-out wave is hurried only while its time is at most an hour
    "Cfg/waves/mission-1.csv: row 13 (\"TTL\"), wave 3: a wave holds the next one back for at most 3600 s, not 2147483647|sed -i 's/^TTL,\([0-9]*\),\([0-9]*\),[0-9]*/TTL,\1,\2,2147483647/' $m1"
    "Cfg/waves/battle-1.csv: row 12 (\"TTL\"), wave 2: a wave's time cannot be below 0|sed -i 's/^TTL,\([0-9]*\),[0-9]*/TTL,\1,-30/' Cfg/waves/battle-1.csv"
    "Cfg/waves/survival-1.csv: row 22 (\"TTL\"), wave 80: the last wave's time is at most 9999 s, not 2147483647|sed -i 's/^\(TTL,.*\),[0-9]*\r\?$/\1,2147483647/' $s1"
    # A flagship whose life grows so fast with the rank that no battle is won below the rank table's top
    "Cfg/GameBattle.json: warEmeny.bossHpK must be from 0 to 0.3, not 5|sed -i 's/\"bossHpK\": [0-9.]*/\"bossHpK\": 5/' Cfg/GameBattle.json"
    "Cfg/GameBattle.json: warEmeny.bossHpK must be from 0 to 0.3, not -1|sed -i 's/\"bossHpK\": [0-9.]*/\"bossHpK\": -1/' Cfg/GameBattle.json"
    # A file far larger than any content is refused before it is read
    "Music/Menu.ogg holds 5368709120 bytes, more than the 67108864 that a content file may hold|truncate -s 5G Music/Menu.ogg"
)

failures=0
for entry in "${cases[@]}"; do
    named=${entry%%|*}
    damage=${entry#*|}
    copy="$work/assets"
    rm -rf "$copy"
    cp -r "$assets" "$copy"
    (cd "$copy" && eval "$damage")
    if "$playtest" --check-content --assets "$copy" >"$work/log" 2>&1; then
        echo "passed after: $damage"
        failures=$((failures + 1))
    elif ! head -n 1 "$work/log" | grep -qF -- "$named"; then
        echo "after '$damage' the first line did not name $named: $(head -c 2000 "$work/log")"
        failures=$((failures + 1))
    elif LC_ALL=C grep -qP '[\x00-\x08\x0B-\x1F\x7F]' "$work/log" || ! iconv -f UTF-8 -t UTF-8 "$work/log" >/dev/null 2>&1; then
        echo "after '$damage' the check printed raw bytes: $(head -c 2000 "$work/log" | cat -v)"
        failures=$((failures + 1))
    fi
done
# The same at the start of the game, before it plays: a table that no reader could use is refused by its file
# name, also one that is read only later, in the store or a war.
start_cases=(
    "Cfg/waves/mission-1.csv: the row \"TTL\" is missing|sed -i '/^TTL,/d' $m1"
    "Cfg/waves/mission-1.csv: row 3 (\"G1-S-0\"), wave 1: \"1.5\" is not a whole number|sed -i 's/^G1-S-0,[0-9]*/G1-S-0,1.5/' $m1"
    "Cfg/waves/mission-1.csv: row 4: \"G1-S-0\" stands twice, first in row 3|sed -i 's/^G1-M-0,/G1-S-0,/' $m1"
    "Cfg/SkillProperties_Mssion_Player.csv row 4: it has no cell in the column \"lv\"|sed -i '4s/,[^,]*\$//' Cfg/SkillProperties_Mssion_Player.csv"
    "Physics.json|half Physics.json"
    "P/Mission/Ships/G1-S-0|rm P/Mission/Ships/G1-S-0.json"
    "level 4 needs a positive experience (in Cfg/LvInStageSurvive)|sed -i '5s/,.*/,-3/' Cfg/LvInStageSurvive.csv"
    "Cfg/waves/mission-1.csv: wave 7 (column 8) sends no ships|empty_wave $m1 7"
    "Cfg/waves/survival-1.csv: no wave sends a ship whose name holds \"Boss\"|sed -i -E 's/^(G1-[A-Za-z-]*Boss[A-Za-z0-9-]*),.*/\1,'\$(zeros 80)'/' $s1"
    "/Language/Code.csv needs the usual header and CR LF line ends|sed -i 's/\r\$//' Language/Code.csv"
    "Cfg/BattleInfo|sed -i '0,/\"lv\": 1,/s//\"lv\": null,/' Cfg/BattleInfo.json"
    "Cfg/waves/mission-1.csv: row 3, wave 1: a count of 2147483647 is more than the 300 ships|sed -i 's/^G1-S-0,[0-9]*/G1-S-0,2147483647/' $m1"
    "T/Ships/g1-s-2.png is damaged: it is 60000x60000 pixels|huge_png T/Ships/g1-s-2.png"
    "Cfg/IAP.json: malformed JSON|half Cfg/IAP.json"
    "Cfg/GameSurvive.json: malformed JSON|half Cfg/GameSurvive.json"
    "Cfg/SkillProperties_Battle_Player.csv row 3 holds the control byte \\x01|sed -i '3s/,/,\\x01/' Cfg/SkillProperties_Battle_Player.csv"
    "Cfg/uiSkillInfo.csv row 1 holds the control byte|noise Cfg/uiSkillInfo.csv"
    "Cfg/Game.json: the key \"initG\" stands twice, in lines 2 and 3|sed -i '2a \"initG\": 7,' Cfg/Game.json"
    "Cfg/waves/mission-1.csv: row 13 (\"TTL\"), wave 3: a wave holds the next one back for at most 3600 s|sed -i 's/^TTL,\([0-9]*\),\([0-9]*\),[0-9]*/TTL,\1,\2,2147483647/' $m1"
    "Cfg/GameMission.json holds 3221225472 bytes, more than the 67108864 that a content file may hold|truncate -s 3G Cfg/GameMission.json"
)
for entry in "${start_cases[@]}"; do
    named=${entry%%|*}
    damage=${entry#*|}
    copy="$work/assets"
    rm -rf "$copy"
    cp -r "$assets" "$copy"
    (cd "$copy" && eval "$damage")
    if "$playtest" --save tests/scenarios/saves/middle.json --assets "$copy" - <<<'login' >"$work/log" 2>&1; then
        echo "the game started after: $damage"
        failures=$((failures + 1))
    elif ! head -n 1 "$work/log" | grep -F -- "cannot be played: " | grep -qF -- "$named"; then
        echo "at the start, after '$damage' the first line did not name $named: $(head -c 2000 "$work/log" | cat -v)"
        failures=$((failures + 1))
    elif LC_ALL=C grep -qP '[\x00-\x08\x0B-\x1F\x7F]' "$work/log" || ! iconv -f UTF-8 -t UTF-8 "$work/log" >/dev/null 2>&1; then
        echo "at the start, after '$damage' the game printed raw bytes: $(head -c 2000 "$work/log" | cat -v)"
        failures=$((failures + 1))
    fi
done
# The game itself refuses in the same line, and says so in a message box where there is a display.
starwake=$(dirname "$playtest")/starwake
copy="$work/assets"
rm -rf "$copy"
cp -r "$assets" "$copy"
(cd "$copy" && sed -i 's/^G1-S-0,[0-9]*/G1-S-0,1.5/' $m1)
status=0
SDL_VIDEODRIVER=offscreen timeout 60 "$starwake" --data-dir "$work/data" --assets "$copy" >"$work/log" 2>&1 || status=$?
if ((status != 1)) || (($(wc -l <"$work/log") != 1)) || ! grep -qF "cannot be played: Cfg/waves/mission-1.csv: row 3" "$work/log"; then
    echo "the game answered the damaged copy with $status and: $(head -c 2000 "$work/log" | cat -v)"
    failures=$((failures + 1))
fi
# In a Chinese game the line is Chinese, with the check's English fault marked as such.
status=0
SDL_VIDEODRIVER=offscreen timeout 60 "$starwake" --lang zh --data-dir "$work/data" --assets "$copy" >"$work/log" 2>&1 ||
    status=$?
if ((status != 1)) || (($(wc -l <"$work/log") != 1)) ||
    ! grep -qF "中的游戏内容无法使用。问题所在（英文原文）：Cfg/waves/mission-1.csv: row 3" "$work/log"; then
    echo "the Chinese game answered the damaged copy with $status and: $(head -c 2000 "$work/log" | cat -v)"
    failures=$((failures + 1))
fi
"$playtest" --check-content --assets "$assets" || { echo "the real content was refused"; failures=$((failures + 1)); }
echo "$((${#cases[@]} + ${#start_cases[@]} + 3 - failures)) passed, $failures failed"
((failures == 0))
