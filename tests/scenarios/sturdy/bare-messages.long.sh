#!/bin/bash
# bare-messages.long.sh PLAYTEST [way-out]: the host sends every message without its payload, in the menu and
# in each kind of war. With "way-out" the player must also get back to the menu after each.
set -euo pipefail
for place in "wait 1" "start mission 3" "start survival" "start battle"; do
    "$1" --save tests/scenarios/saves/commodore.json - <<PLAY
login
$place
pilot if-at-war 15
bare-messages ${2:-}
PLAY
done
