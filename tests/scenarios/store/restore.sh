#!/usr/bin/env bash
# One order is cancelled. Another is paid while the game is closed, and restored once.
set -euo pipefail
playtest=$1
here=$(dirname "$0")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
play() { "$playtest" --data-dir "$folder" "$@" -; }

# This host answers nothing by itself.
play --save "$here/customer.json" --host "$here/silent-host.json" >"$folder/printed" <<'END'
until state Login
wait 0.1
tap UI_Login/Screen/Actions
wait 0.1
host LoginOK_AndroidFunc local
until widget Tab_Offers
tap Tab_Offers
tap Pack1/Btn_Buy
wait 0.2
host OnQueryOrderCannel_AndroidFunc
wait 0.2
tap Pack3/Btn_Buy
wait 0.2
expect save /items/2 100
print save
END
grep -q '"starwake.pack.cadet","state":2' "$folder/printed"
order=$(sed -nE 's/.*"rvmOrderId":"([^"]+)","iap_item_id":"starwake.pack.admiral","state":0.*/\1/p' "$folder/printed")
paid="host OnQueryOrderPayedlist_AndroidFunc [{\"id\":\"1\",\"token\":\"t\",\"rvmOrderId\":\"$order\"}]"

play --host "$here/selling-host.json" <<END
login
until widget Tab_Offers
tap Tab_Offers
$paid
wait 0.2
tap Btn_OK
expect text Owned
expect no-text Unlocks all six
expect save /payOrder/$order/state 1
$paid
wait 0.2
expect no-widget Btn_OK
expect save /items/2 3100
END
