#!/usr/bin/env bash
# Deleting the account through the settings panel closes the game and leaves no save, here or in the cloud.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

"$playtest" --data-dir "$folder" --save "$(dirname "$0")/returning-player.json" - <<'END'
login
wait 1
tap mBtn_settings
wait 1
expect text local
expect no-widget btn_Del
tap toggle_Agree
tap btn_Del
wait 0.1
expect quit
expect save "" null
END

"$playtest" --data-dir "$folder" - <<'END'
until state Login
wait 0.1
expect text START
expect save "" null
login
expect save /items/1 500
END
