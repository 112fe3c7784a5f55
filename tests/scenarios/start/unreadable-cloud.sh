#!/usr/bin/env bash
# A cloud copy that cannot be read (here a folder where the file should be) keeps no one out: the login goes
# on with the save on this computer, which stays as it was, the menu works, and the copy is not overwritten.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

echo '{"playTimeLen": 50, "warCount": 4, "items": {"1": 77}}' >"$folder/local.json"
mkdir -p "$folder/data/cloud-save.txt"
touch "$folder/data/cloud-save.txt/kept"

"$playtest" --data-dir "$folder/data" --save "$folder/local.json" - <<'END'
login
expect state MainMenu
expect save /items/1 77
expect save /warCount 4
expect text Missions
END
[[ -f "$folder/data/cloud-save.txt/kept" ]] || { echo "the unreadable cloud copy was overwritten"; exit 1; }
