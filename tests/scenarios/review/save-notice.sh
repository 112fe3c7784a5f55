#!/usr/bin/env bash
# A save that cannot be written says so in the menu's top bar, in the records' place, and covers none of the
# store's tabs and fields: in both languages and on both shapes of screen. The records come back with the save.
set -euo pipefail
playtest=$(realpath "$1")
cd "$(dirname "$0")/.."

for variant in en:1280x720 en:2400x1080 zh:1280x720 zh:2400x1080; do
    lang=${variant%:*}
    declare -A unsaved=([en]="not saved yet" [zh]="进度暂未保存") best=([en]="Best shot" [zh]="单发最多击毁")
    STARWAKE_ADVERT_PICTURES=http://127.0.0.1:1 "$playtest" --seed 1 --lang "$lang" --size "${variant#*:}" \
        --save store/customer.json --host store/selling-host.json - <<END
allow err:
allow database is locked
allow could not be saved
login
hold-store
tap Tab_Daily
tap FreeGold/Btn_Take
tap Btn_OK
expect text ${unsaved[$lang]}
review store-unsaved
expect no-text ${best[$lang]}
release-store
wait 12
expect no-text ${unsaved[$lang]}
expect text ${best[$lang]}
review store-saved-again
END
done
