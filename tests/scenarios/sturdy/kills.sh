#!/bin/bash
# kills.sh PLAYTEST [KILLS]: the game is killed at random moments while it saves, and each next start must
# load the old save or the new one.
set -euo pipefail
playtest=$1
kills=${2:-10}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

echo login | "$playtest" --data-dir "$folder" --save tests/scenarios/saves/middle.json -
printf 'login\nkeep-saving\n' >"$folder/saving.play"
mkfifo "$folder/gold"

RANDOM=1
saved=12500
mid_transaction=0
for ((start = 0; start <= kills; ++start)); do
    "$playtest" --data-dir "$folder" "$folder/saving.play" >"$folder/gold" &
    game=$!
    exec 3<"$folder/gold"
    read -r loaded <&3 || { echo "the game did not start after kill $start"; exit 1; }
    sleep "0.0$((RANDOM % 10))$((RANDOM % 10))"
    kill -KILL "$game"
    wait "$game" 2>/dev/null || true
    if ((loaded != saved && loaded != saved + 1)); then
        echo "kill $start came between saving $saved and $((saved + 1)) gold, but $loaded was loaded"
        exit 1
    fi
    saved=$({ echo "$loaded"; cat <&3; } | tail -n 1)
    if ((start < kills)) && [[ -s $folder/settings.db-journal ]]; then ((++mid_transaction)); fi
done
echo "$kills kills in $((saved - 12500)) saves, $mid_transaction of them inside a transaction"
