#!/usr/bin/env bash
# A tap on a control that cannot act yet says why, in both languages: a shut tab, the shut claims of the
# progress gifts, and a draw that the player cannot pay, which opens the diamond guide.
set -euo pipefail

novice=$(mktemp)
poor=$(mktemp)
trap 'rm -f "$novice" "$poor"' EXIT
echo '{"warCount": 2, "currStageNo": 2, "ctrlModeSelected": true, "finishedMission": ["mission-1"]}' >"$novice"
cat >"$poor" <<'END'
{"warCount": 5, "currStageNo": 4, "currStageNo4Gift": 4, "ctrlModeSelected": true, "firstLoginDate": "2026/01/13 06:00:00",
 "finishedMission": ["mission-1", "mission-2", "mission-3"], "stageStars": {"1": 3, "2": 3, "3": 3},
 "items": {"1": 100, "2": 10}, "allKill": 320, "adCount": 3, "GetedDayGifts": {"0": {"0": true}}}
END

declare -A refit=([en]="This page opens after 3 missions." [zh]="出战 3 次后解锁此页。")
declare -A advert=([en]="Watch more adverts to claim this gift (2 to go)." [zh]="再观看 2 次广告即可领取。")
declare -A mission=([en]="Win mission 4 to claim this gift." [zh]="通关任务 4 即可领取。")
declare -A diamonds=([en]="You need more diamonds." [zh]="钻石不足")

for language in en zh; do
    shot="shot build/shots/$language"
    "$1" --seed 1 --lang $language --save "$novice" - <<END
login
until widget Tab_Mission
tap grey Tab_Refit
expect text ${refit[$language]}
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
$shot-grey-draw.png
END
done
