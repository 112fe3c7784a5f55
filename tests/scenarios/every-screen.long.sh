#!/usr/bin/env bash
# Visits every screen in both languages, one on each shape of screen, and fails on a text that spills, is tiny,
# is raw or runs into another, on a silent button and on missing music.
# Usage: every-screen.long.sh PLAYTEST [SCREENSHOT_FOLDER [LANGUAGE:SIZE...]]
set -euo pipefail
playtest=$(realpath "$1")
shots=${2:+$(realpath -m "$2")}
variants=("${@:3}")
((${#variants[@]})) || variants=(en:1280x720 zh:2400x1080)
cd "$(dirname "$0")"

play() {
    "$playtest" --seed 1 --lang "${variant%:*}" --size "${variant#*:}" ${shots:+--shots "$shots/${variant/:/-}"} "$@" -
}

first_start() {
    play <<'END'
until state Login
review start-title
expect music
expect sound Warp
login
expect sound Warp
review start-loading
until filled UI_Loading/slider
until widget Btn_Auto
review start-controls
tap Btn_Auto
review start-first-flight
expect music
tap Btn_Pause
review start-pause
tap Btn_Resume
tap MagnetBtn
review start-magnet
tap Close
tap Btn_Pause
tap Btn_Leave
until state MainMenu
review start-calendar
expect music
tap Gift
review start-reward
expect sound Reward
tab Tab_Mission
review start-missions
tab Tab_Battle
review start-lobby-locked
tap Btn_Mute
tap mBtn_settings
review start-settings
END
}

missions() {
    play --save saves/unsinkable.json <<'END'
login
tab Tab_Mission
review mission-page
tab Tab_Fleet
tap Btn_Upgrade
review mission-shortage
tap Btn_ToWar
wait 0.5
tap Btn_Launch
review mission-fleets
tap ShipA/Btn_Fly
pilot 120 Card1
review mission-picker
pilot 40
pilot 10 Btn_EnemyInfo
tap Btn_EnemyInfo
review mission-intel
tap Close
host OnAndroidMsg 45
review mission-cache
pilot 600 Btn_WinExit
wait 2
review mission-victory
pilot if-at-war 60
until widget BthOk
review mission-won
expect sound BossAlarm
expect sound Win
expect music
leave
review mission-activity
END
    play --save saves/sinking-flagship.json <<'END'
login
review mission-unfinished
tap Btn_Continue
until widget Btn_Skill0
review mission-stick
until widget btnLose 120
review mission-revive
until state StageEstimate
until widget BthOk
review mission-lost
expect sound Lose
END
    # A busy moment of the war: a new enemy's tip, the hidden egg's signal and a warning come together.
    play --save saves/middle.json <<END
login
start mission 3
no-drops
$(for second in {1..50}; do echo "pilot 1"; done)
review mission-hud
END
    play --save saves/rich.json <<'END'
login
tab Tab_Mission
review mission-page-late
tap POIJumper
review mission-daily
start mission 8
until widget Rule
tap Rule
review mission-rules
END
}

fleet_pages() {
    play --save fleet/admiral.json <<'END'
login
tab Tab_Fleet
review fleet-page
tap Slot1/UnlockPanel
review fleet-slot
tap btnReflush
wait 0.6
tap Card1
tap Card2
tap Card4
tap Card5
review fleet-draw
tap okBtn
until widget Entry_ShipF
tap Entry_ShipF
review fleet-locked
tab Tab_Refit
review fleet-refits
tap Ship.HP/Alternative
review fleet-refit
tab Tab_Handbook
review fleet-handbook
tap Entry_power
review fleet-handbook-powers
END
}

store() {
    STARWAKE_ADVERT_PICTURES=http://127.0.0.1:1 play --save store/customer.json --host store/selling-host.json <<'END'
allow err:
login
review store-calendar
tap Tab_Daily
tap FreeGold/Btn_Take
tap Btn_OK
review store-supplies
tap Tab_Offers
review store-offers
host OnAndroidMsg 800111
review store-advert-shop
END
}

survival() {
    play --save saves/survivor.json <<'END'
login
tab Tab_Mission
expect no-widget Btn_Launch
review survival-campaign-complete
start survival
review survival-start
expect music
pilot 15
until widget Btn_AllGet 60
review survival-picker
tap Btn_AllGet
review survival-picked
tap btn_GoOn
pilot 10 Btn_Bonds
tap Btn_Bonds
review survival-bonds
tap Close
tap Bth_Boss
review survival-bosses
tap Boss:2
pilot 40
review survival-fight
idle 2400
until widget BthOk
review survival-result
expect music
END
}

battle() {
    play --save saves/commodore.json <<'END'
login
tab Tab_Battle
review battle-lobby
tap Btn_Catalogue
wait 0.3
tap G2-B-7
review battle-catalogue
tap Btn_Back
wait 0.3
tap btn_start
review battle-selection
tap Btn_Start5
until widget Btn_CloseGuide
review battle-guide
expect music
tap Btn_CloseGuide
tap Btn_MShipCountDig
review battle-supply
tap Close
pilot 45
review battle-fight
pilot 5 Btn_Pause
tap Btn_Pause
review battle-pause
tap Btn_Leave
wait 2
review battle-result
expect music
END
    play --save saves/middle.json <<'END'
login
enter battle 10 500 G2-B-1
until message MsgStr_BattleLose 12
wait 2
review battle-lost
END
}

for variant in "${variants[@]}"; do
    for part in first_start missions fleet_pages store survival battle; do $part; done
done
