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

# The host's answers count except in the editor; the menu's more-games button stands on every host. An
# advert and a purchase are granted at once in the editor and through the host on Android; an iPhone's
# requests go nowhere, so the player closes the waiting cover and nothing is paid.
customer=$(dirname "$0")/../store/customer.json
host=$(dirname "$0")/more-games-host.json
for row in android:widget:4:3100:0 iphone:widget:3:100:6 editor:widget:4:3100:0; do
    IFS=: read -r platform games adverts diamonds cover <<<"$row"
    close="wait 0.5"
    [ "$cover" = 0 ] || close=$'wait '"$cover"$'\ntap UI_Waiting/Cover'
    "$playtest" --platform "$platform" --save "$customer" --host "$host" - <<END
login
wait 1
expect $games mBtn_moreGames
tap Tab_Daily
wait 0.5
tap FreeGold/Btn_Take
tap Btn_OK
tap FreeGold/Cooldown/Btn_Refill
$close
expect save /adCount $adverts
tap Tab_Offers
tap Pack3/Btn_Buy
$close
expect save /items/2 $diamonds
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
refused "$playtest" --size 1151x648
refused "$playtest" --size 1280x647
refused "$playtest" --assets "$(dirname "$0")"
refused "$playtest" --host "$save"
refused "$playtest" --data-dir "$save/below-a-file"
refused env STARWAKE_SAVE_KEY=short "$playtest"
