#!/usr/bin/env bash
# The host hears the boot's reports in order, and the same run gives the same trace.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

for run in first second; do
    "$playtest" --save "$(dirname "$0")/returning-player.json" --trace "$folder/$run" - <<<$'login\nwait 0.2'
done
cmp "$folder/first" "$folder/second"

# Each message as its number and first text, without the stage list's lines and the login's nonce.
sed -nE 's/.*"GetMsgFromRvm","args":\[([0-9]+),"?([^",]*).*/\1 \2/p' "$folder/first" |
    sed -E '/^100004000 9[0-9][0-9]$/d; s/^98000 .{36}$/98000 nonce/' | sed -n 1,15p >"$folder/heard"
diff - "$folder/heard" <<'END'
10004000 T_Statues_Load
10003002 null
100004000 0
100004000 1
100004000 2
100004000 3
100004000 4
100004000 5
10004001 T_Statues_Load
10004000 T_Statues_Login
10003003 null
98000 nonce
10004001 T_Statues_Login
10004000 T_Statues_MainMenu
10003004 null
END
