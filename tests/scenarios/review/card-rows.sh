#!/usr/bin/env bash
# Lays every row of a card's family into that card, in both languages and on both shapes of screen, and fails on
# a row that spills, shrinks, is raw or leaves its last word or two alone on a line: also the rows that a
# play-through does not reach.
set -euo pipefail
playtest=$(realpath "$1")
cd "$(dirname "$0")/.."

# A daily challenge's rule is read on the card of the day; the others are chosen from a list.
daily_rules="KEY_Rule(Bank|Mines|Convoy)_Full"
chosen_rules="KEY_Rule(Volatile|Frenzy|Steady|Silent)_Full"

for variant in en:1280x720 en:2400x1080 zh:1280x720 zh:2400x1080; do
    lang=${variant%:*}
    play() { "$playtest" --seed 1 --lang "$lang" --size "${variant#*:}" "$@" -; }
    # The fleet page joins the survival power to its label; English puts a space after the colon.
    power="[{1}]:{0}"
    [[ $lang == en ]] && power="[{1}]: {0}"

    play --save saves/rich.json <<END
login
tab Tab_Mission
review rows currStage/Desc "KEY_Mission\d+_Desc|KEY_(Survival|Battle)Stage_Desc"
review rows ItemObjTemplate/Desc "KEY_Mission\d+_Desc|KEY_(Survival|Battle)Stage_Desc"
tab Tab_Fleet
review rows mTextShipDesc "KEY_Fleet_._Mission"
review rows mTextShipDesc "KEY_Fleet_._Survival" "$power" KEY_StageData_206
tab Tab_Handbook
review rows skillDesc "KEY_Skill_.*_Desc"
tab Tab_Mission
tap Btn_Launch
review rows ShipDesc "KEY_Fleet_._Mission"
tab Tab_Mission
start mission 8
until widget Rule
tap Rule
review rows txt_desc "$chosen_rules"
END

    # The war's own cards: the level-up choice and the intel on the enemies met so far.
    play --save saves/unsinkable.json <<END
login
start mission 2
pilot 120 Card1
review rows Card1/Description "KEY_Skill_.*_Desc"
pilot 40
pilot 10 Btn_EnemyInfo
tap Btn_EnemyInfo
review rows Details/desc "KEY_Enemy_.*_Desc"
END

    # The day's challenge, on the card that opens its war.
    play --save saves/challenger.json <<END
login
start mission 2
until widget Btn_Confirm
review rows uiInfoMode/txt_desc "$daily_rules"
END

    play --save saves/commodore.json <<END
login
tab Tab_Battle
tap Btn_Catalogue
wait 0.3
tap G2-B-7
review rows Details/desc "KEY_BigShip_\d+_Desc"
tap Btn_Back
wait 0.3
tap btn_start
review rows txt_Desc "KEY_BigShip_\d+_Desc"
END

    STARWAKE_ADVERT_PICTURES=http://127.0.0.1:1 play --save store/customer.json --host store/selling-host.json <<END
allow err:
login
tap Tab_Offers
review rows txt_Desc "KEY_Product_.*_Desc"
END

    play --save saves/survivor.json <<END
login
start survival
pilot 15
until widget Btn_AllGet 60
review rows Description "KEY_Skill_.*_Desc"
tap Btn_AllGet
tap btn_GoOn
tap Bth_Boss
review rows txt_desc "KEY_SurvivalBoss_.*_Desc"
END
done
