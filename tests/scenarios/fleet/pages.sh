#!/usr/bin/env bash
# Walks through the fleet, refit and handbook pages in both languages, and takes pictures of them.
set -euo pipefail

for language in en zh; do
    shot="shot build/shots/$language"
    # The label before a fleet's survival power is joined as each language writes it.
    power='expect text "[Survival power]: Ring Blast sweeps"'
    [[ $language == zh ]] && power='expect text "[生存绝技]:释放环形冲击波"'
    # A skill's lines run on in the slot as in the war log, with no comma glued between them.
    lines='expect text "Damage +400 Cooldown -1.4 s"'
    [[ $language == zh ]] && lines='expect text "可手动瞄准的巨炮摧毁一线之敌"'
    "$1" --seed 1 --lang $language --save tests/scenarios/fleet/admiral.json - <<END
login
until widget Tab_Fleet
tap Tab_Fleet
wait 1
$power
$shot-fleet.png
tap Slot1/UnlockPanel
wait 0.5
$lines
$shot-slot.png
tap btnReflush
wait 0.6
tap Card1
tap Card2
tap Card4
expect no-widget okBtn
tap Card5
$shot-slot-draw.png
tap okBtn
until widget Entry_ShipF
tap Entry_ShipF
wait 1
expect no-widget Btn_Upgrade
$shot-fleet-locked.png

tap Tab_Refit
wait 0.5
tap Ship.HP/Alternative
wait 1
$shot-refit.png
tap Btn_Buy
wait 0.5
expect save /GzType/Ship.HP 10
$shot-refits.png

tap Tab_Handbook
wait 0.5
$shot-handbook.png
tap Entry_power
wait 0.5
$shot-handbook-class.png
END
done
