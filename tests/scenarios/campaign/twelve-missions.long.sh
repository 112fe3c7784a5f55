#!/usr/bin/env bash
# From a new save, the pilot finishes the campaign on what it earns, without adverts or revives.
# A second argument chooses other random numbers.
set -euo pipefail
playtest=$1
seed=$((${2:-1} * 100))
most_tries=5
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

start="until state Stage"
for mission in {1..12}; do
    for ((try = 1; ; ++try)); do
        seed=$((seed + 1))
        printf '%s\n' login "${start:-start mission $mission}" "pilot 600" leave spend |
            "$playtest" --seed $seed --now "2026-01-31 12:00:00" --data-dir "$folder/data" - | tee "$folder/log"
        start=
        if grep -q "mission-$mission Win" "$folder/log"; then break; fi
        if ((try == most_tries)); then
            echo "mission $mission was not won in $most_tries tries"
            exit 1
        fi
    done
done
