#!/usr/bin/env bash
# Sign-ins and cooldowns over many starts of the game, by a player who first logs in on 28 January at 22:00.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# at MOMENT STEP...
at() {
    printf '%s\n' login "wait 0.5" "${@:2}" | "$playtest" --data-dir "$folder/data" --now "2026-$1" "${first[@]}" -
    first=()
}
echo '{"warCount": 3, "items": {"1": 0, "2": 0, "3": 0}}' >"$folder/save.json"
first=(--save "$folder/save.json")

at "01-28 22:00:00" "tap Gift:2" "expect no-widget Btn_OK" "tap Gift:1" "expect save /items/1 800"
# After midnight it is still the first day, whose gift is taken.
at "01-29 21:59:00" "expect widget Btn_Launch"
at "01-29 22:01:00" "tap Gift:2" "expect save /items/2 80"

# The third day is missed, and made up for an advert.
at "01-31 23:00:00" "expect text Catch up" "double-tap Gift:3" "wait 0.2" "tap Btn_OK" \
    "expect save /items/3 2" "expect save /adCount 1" "expect no-text Catch up" \
    "tap Gift:4" "tap Btn_OK" "expect save /items/1 2800" \
    "tap Tab_Daily" "tap FreeGold/Btn_Take" "tap Btn_OK" "expect text Tomorrow 03:00"

# The four hours of the free gold run across midnight into February.
at "02-01 02:59:50" "tap Tab_Store" "wait 0.2" "expect text Today 03:00" "expect no-widget FreeGold/Btn_Take" \
    "wait 12" "tap FreeGold/Btn_Take" "expect save /items/1 4000"

at "02-02 08:00:00" "tap Gift:5" "expect save /items/2 230"
at "02-03 08:00:00" "tap Gift:6" "expect save /items/20001 500"
at "02-04 08:00:00" "tap Gift:7" "expect save /items/2 530"
# Once the calendar has ended, the menu opens on the missions.
at "02-05 08:00:00" "expect widget Btn_Launch"
