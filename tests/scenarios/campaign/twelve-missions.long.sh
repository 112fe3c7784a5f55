#!/usr/bin/env bash
# From a new save, the pilot finishes the campaign on what it earns, without adverts. From mission 4 on, a player
# with the same fleet who does nothing loses. A second argument chooses other random numbers.
set -euo pipefail
playtest=$1
seed=$((${2:-1} * 100))
most_tries=4
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# Runs the steps on that copy of the save and prints how the war went.
play() {
    local copy=$1
    shift
    printf '%s\n' login "$@" |
        "$playtest" --seed $((++seed)) --now "2026-01-31 12:00:00" --data-dir "$folder/$copy" - >"$folder/log" 2>&1 ||
        { cat "$folder/log"; exit 1; }
    grep -E '^(spend|pilot|idle):' "$folder/log"
}
ended_in() { grep -qE "^(pilot|idle): mission-$mission $1 " "$folder/log"; }

for mission in {1..12}; do
    start=("start mission $mission")
    ((mission > 1)) || start=("until state Stage")

    if ((mission >= 4)); then
        cp -r "$folder/player" "$folder/idler-$mission"
        play "idler-$mission" "${start[@]}" "idle 600"
        ended_in Lose || { echo "mission $mission is not lost by doing nothing"; exit 1; }
    fi

    for ((try = 1; ; ++try)); do
        play player "${start[@]}" "pilot 600" leave spend
        ! ended_in Win || break
        ((try < most_tries)) || { echo "mission $mission was not won in $most_tries tries"; exit 1; }
        start=("start mission $mission")
    done
done
