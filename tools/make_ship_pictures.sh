#!/bin/bash
# Renders assets/T/Ships/<hull>.png for every hull. Needs a built playtest: make_ship_pictures.sh [PLAYTEST]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

for template in "$root"/assets/Look/Ships/*.json; do
    hull=$(basename "$template" .json)
    echo "portrait Look/Ships/$hull \"$root/assets/T/Ships/${hull,,}.png\""
done | "${1:-$root/build/playtest}" --scene none -
