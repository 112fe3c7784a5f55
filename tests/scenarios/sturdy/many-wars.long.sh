#!/bin/bash
# many-wars.long.sh PLAYTEST [WARS [SECONDS]]: wars of all three kinds in one run, each fought for at most
# SECONDS. Nodes, listeners and memory stay level from the fifth on.
set -euo pipefail
wars=${2:-12}
seconds=${3:-40}

scenario() {
    echo login
    for ((war = 0; war < wars; ++war)); do
        case $((war % 3)) in
            0) echo "start mission $((12 - war / 3 % 12))" ;;
            1) echo "start survival" ;;
            2) echo "start battle" ;;
        esac
        printf '%s\n' "pilot $seconds" way-out "tab Tab_Mission" "wait 2" census
    done
    printf '%s\n' "expect level 5 5" "expect peak 400"
}
scenario | "$1" --books --save tests/scenarios/saves/armada.json -
