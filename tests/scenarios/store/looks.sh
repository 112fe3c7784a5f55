#!/usr/bin/env bash
# The store looks whole on a host that sells nothing, where what is bought for money stays out of sight, and
# on one that sells. Each page is reviewed for texts that spill, shrink or are raw.
# Usage: looks.sh PLAYTEST [SCREENSHOT_FOLDER]
set -euo pipefail
playtest=$1
shots=${2:-build/shots}
here=$(dirname "$0")

"$playtest" --save "$here/customer.json" --shots "$shots/store-without-purchases" - <<'END'
login
wait 0.5
expect no-widget Tab_Offers
expect no-widget Btn_Unlock
review calendar
tap Tab_Daily
wait 0.5
review supplies
END

"$playtest" --save "$here/customer.json" --host "$here/selling-host.json" \
    --shots "$shots/store-with-purchases" - <<'END'
login
wait 0.5
expect widget Btn_Unlock
review calendar
tap Tab_Daily
wait 0.5
review supplies
tap Tab_Offers
wait 0.5
review offers
tap Pack2/Btn_Buy
wait 0.2
tap Btn_OK
expect text Owned
review offers-owned
END
