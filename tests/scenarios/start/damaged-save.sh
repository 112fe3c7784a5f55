#!/usr/bin/env bash
# A local save that cannot be read: the login stops rather than start a new player over it, and a good cloud
# copy takes its place later.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

echo '[1, 2]' >"$folder/damaged.json"
echo '{"playTimeLen": 0, "warCount": 4, "items": {"1": 77}}' >"$folder/cloud.json"

echo "without a cloud copy the player stays on the title screen, the host hears of it and the save is kept"
"$playtest" --data-dir "$folder/data" --save "$folder/damaged.json" - <<'END'
allow The save is damaged
until state Login
wait 1
tap Btn_Login
wait 3
expect state Login
expect message 99999999
expect save "" [1,2]
END

echo "a cloud copy that can be read wins over it"
"$playtest" --data-dir "$folder/data" --cloud "$folder/cloud.json" - <<'END'
allow The local save cannot be used
login
expect save /items/1 77
expect save /warCount 4
END
