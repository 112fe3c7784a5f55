#!/usr/bin/env bash
# The host opens the advert shop. No picture can be fetched, and the shop works all the same.
set -euo pipefail
log=$(STARWAKE_ADVERT_PICTURES=http://127.0.0.1:1 "$1" --save "$(dirname "$0")/customer.json" --lang zh - 2>&1 <<'END'
login
wait 0.5
host OnAndroidMsg 800111
wait 30
expect text 专属于你的旗舰
expect no-widget Tab_Mission
tap Btn_Visit
tap UI_ShopAD/Window/Close
wait 0.1
expect widget Tab_Mission
END
) || { echo "$log"; exit 1; }
grep -q 'err:' <<<"$log"
