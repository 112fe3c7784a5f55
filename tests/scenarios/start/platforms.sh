#!/usr/bin/env bash
# Each platform logs in its own way, and a bad option ends the run with one line.
set -euo pipefail
playtest=$1
save=$(dirname "$0")/returning-player.json

for pair in android:local iphone:iOSTmpId editor:EditorUserId; do
    "$playtest" --platform "${pair%:*}" --save "$save" - <<END
login
expect state MainMenu
expect save /userId ${pair#*:}
expect save /items/1 1111
END
done

"$playtest" --platform desktop --lang zh - <<'END'
allow 未知平台
until state Login
wait 0.1
expect text 开始游戏
tap Btn_Login
expect no-widget Btn_Login
wait 1
expect state Login
END

refused() {
    local output
    if output=$("$@" - 2>&1 </dev/null) || [ "$(wc -l <<<"$output")" != 1 ]; then
        echo "not refused in one line: $*"$'\n'"$output"
        exit 1
    fi
}
refused "$playtest" --platform toaster
refused "$playtest" --size 0x0
refused "$playtest" --assets "$(dirname "$0")"
refused "$playtest" --host "$save"
refused "$playtest" --data-dir "$save/below-a-file"
refused env STARWAKE_SAVE_KEY=short "$playtest"
