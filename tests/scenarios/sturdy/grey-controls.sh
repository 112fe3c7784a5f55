#!/usr/bin/env bash
# A tap on a control that cannot act yet says why, in both languages: a shut tab, the shut claims of the
# progress gifts, a draw that the player cannot pay, which opens the diamond guide, the battle lobby's unlock,
# start and new tributes, the account deletion before its agreement, and a skill draw kept before its choice.
set -euo pipefail

here=$(dirname "$0")
novice=$(mktemp)
poor=$(mktemp)
recruit=$(mktemp)
veteran=$(mktemp)
data=$(mktemp -d)
trap 'rm -rf "$novice" "$poor" "$recruit" "$veteran" "$data"' EXIT
echo '{"warCount": 5, "currStageNo": 2, "ctrlModeSelected": true, "finishedMission": ["mission-1"], "stageStars": {"1": 3}}' >"$recruit"
cat >"$veteran" <<'END'
{"warCount": 30, "currStageNo": 13, "currStageNo4Gift": 13, "ctrlModeSelected": true, "BattleUnlocked": true,
 "firstLoginDate": "2026/01/13 06:00:00", "stageStars": {"1": 1}, "items": {"20001": 100}}
END
open_tributes() { for _ in $(seq "$1"); do printf 'tap Tribute\nuntil widget Btn_OK\ntap Btn_OK\nwait 0.2\n'; done; }
echo '{"warCount": 2, "currStageNo": 2, "ctrlModeSelected": true, "finishedMission": ["mission-1"]}' >"$novice"
cat >"$poor" <<'END'
{"warCount": 5, "currStageNo": 4, "currStageNo4Gift": 4, "ctrlModeSelected": true, "firstLoginDate": "2026/01/13 06:00:00",
 "finishedMission": ["mission-1", "mission-2", "mission-3"], "stageStars": {"1": 3, "2": 3, "3": 3},
 "items": {"1": 100, "2": 10}, "allKill": 320, "adCount": 3, "GetedDayGifts": {"0": {"0": true}}}
END

declare -A refit=([en]="This page opens after 3 fights." [zh]="出战 3 次后解锁此页。")
declare -A advert=([en]="Watch more adverts to claim this gift (2 to go)." [zh]="再观看 2 次广告即可领取。")
declare -A mission=([en]="Win mission 4 to claim this gift." [zh]="通关任务 4 即可领取。")
declare -A diamonds=([en]="You need more diamonds." [zh]="钻石不足")
declare -A stars=([en]="Earn 4 stars in missions to unlock battles (1 to go)." [zh]="任务中累计获得 4 颗星星即可解锁（还差 1 颗）。")
declare -A agree=([en]="Tick the box above first to delete your account." [zh]="请先勾选上方的确认选项，才能注销账号。")
declare -A start=([en]="You need 500 mother-ships to launch a battle." [zh]="出击至少需要 500 艘母舰。")
declare -A board=([en]="Open every tribute first." [zh]="请先开启全部贡品")
declare -A spent=([en]="You have had today's new tributes." [zh]="今天已经再来过一批")
declare -A campaign=([en]="Every mission is won, and every bonus claimed." [zh]="全部任务均已通关，战役奖励已全部领取。")
declare -A keep=([en]="Choose the skills to keep first (4 to go)." [zh]="还需选择 4 个要保留的技能。")

for language in en zh; do
    shot="shot build/shots/$language"
    "$1" --seed 1 --lang $language --save "$novice" - <<END
login
until widget Tab_Mission
tap grey Tab_Refit
expect text ${refit[$language]}
wait 0.5
$shot-grey-tab.png
tap Btn_Ok
expect no-text ${refit[$language]}
tap Tab_Fleet
END

    "$1" --seed 1 --lang $language --save "$poor" - <<END
login
wait 0.5
tap Tab_Daily
wait 0.5
tap grey AdvertGift/Btn_Claim
expect text ${advert[$language]}
wait 0.5
$shot-grey-claim.png
tap Btn_Ok
tap grey MissionGift/Btn_Claim
expect text ${mission[$language]}
tap Btn_Ok

tap Tab_Fleet
wait 1
tap grey BtnEmptyReflush
expect text ${diamonds[$language]}
expect save /items/2 10
wait 0.5
$shot-grey-draw.png
END

    "$1" --seed 1 --lang $language --save "$recruit" - <<END
login
wait 0.5
tap mBtn_settings
wait 1
tap grey btn_Del
expect text ${agree[$language]}
wait 0.5
$shot-grey-delete.png
tap Btn_Ok
expect no-text ${agree[$language]}
tab Tab_Battle
tap grey btn_unlock
expect text ${stars[$language]}
wait 0.5
$shot-grey-unlock.png
tap Btn_Ok
END

    rm -rf "$data"
    "$1" --seed 1 --lang $language --data-dir "$data" --save "$veteran" - <<END
login
wait 0.5
tap Tab_Daily
wait 0.5
tap grey MissionGift/Btn_Claim
expect text ${campaign[$language]}
tap Btn_Ok
tab Tab_Battle
tap grey btn_start
expect text ${start[$language]}
wait 0.5
$shot-grey-start.png
tap Btn_Ok
tap grey btn_AdImm
expect text ${board[$language]}
wait 0.5
$shot-grey-tributes.png
tap Btn_Ok
$(open_tributes 5)
tap btn_AdImm
until widget Tribute:5
$(open_tributes 5)
tap grey btn_AdImm
expect text ${spent[$language]}
tap Btn_Ok
END

    "$1" --seed 1 --lang $language --save "$here/../fleet/admiral.json" - <<END
login
tab Tab_Fleet
tap Slot1/UnlockPanel
tap btnReflush
wait 0.6
tap grey okBtn
expect text ${keep[$language]}
wait 0.5
$shot-grey-keep.png
tap Btn_Ok
tap Card1
tap Card2
tap Card4
tap Card5
tap okBtn
expect no-widget okBtn
END
done
