#!/usr/bin/env bash
# unwritable-orders.sh PLAYTEST: no payment is lost and none is paid twice while the store cannot be written.
# A purchase under a store held through the quit is refused before the host is asked, and the player is told
# why. A paid order that the save does not know is granted once by its product. A paid order that the save
# holds as granted already is consumed and not granted again. An order granted while the store is held is
# consumed once its write is done, also when that is at the quit.
set -euo pipefail
playtest=$1
here=$(dirname "$0")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
play() { "$playtest" --data-dir "$folder/$1" --trace "$folder/$1.trace" "${@:2}" -; }
consumed() { grep -c "\"host\":\"consumeOrder\",\"args\":\[\"$2\",\"$3\"\]" "$folder/$1.trace" || true; }
listed() { echo "host OnQueryOrderPayedlist_AndroidFunc [{\"id\":\"$1\",\"token\":\"$2\",\"rvmOrderId\":\"$3\",\"iap_item_id\":\"$4\"}]"; }

# The store is held from before the tap through the quit.
mkdir "$folder/held"
play held --save "$here/customer.json" --host "$here/selling-host.json" >/dev/null 2>"$folder/held.errors" <<'END'
login
until widget Tab_Offers
tap Tab_Offers
hold-store
tap Pack3/Btn_Buy
wait 0.2
expect text Purchases are paused
END
if grep -q '"args":\[600101' "$folder/held.trace"; then
    echo "held: the host was asked to charge for an order that could not be written"
    exit 1
fi
play held --host "$here/selling-host.json" >/dev/null <<'END'
login
expect save /items/2 100
expect save /payOrder {}
END
echo "held: the purchase was refused before any payment, and said why"

# A paid order that the save does not know, listed twice: granted once by its product, consumed each time.
mkdir "$folder/unknown"
play unknown --save "$here/customer.json" --host "$here/selling-host.json" >/dev/null <<END
login
until widget Tab_Offers
$(listed 9 t9 lost-elsewhere starwake.pack.admiral)
wait 0.2
expect save /items/2 3100
expect save /payOrder/lost-elsewhere/state 1
$(listed 9 t9 lost-elsewhere starwake.pack.admiral)
wait 0.2
expect save /items/2 3100
$(listed 8 t8 "" starwake.no.such.product)
wait 0.2
expect save /items/2 3100
END
if (($(consumed unknown 9 t9) != 2 || $(consumed unknown 8 t8) != 0)); then
    echo "unknown: the orders were consumed $(consumed unknown 9 t9) and $(consumed unknown 8 t8) times"
    exit 1
fi
echo "unknown: granted once by its product and consumed; an unknown product is left paid"

# Granted and saved, but the game ended before the host was told: consumed at the restore, not granted again.
mkdir "$folder/granted"
sed 's/"state": 0/"state": 1/' "$here/open-order.json" >"$folder/granted.json"
play granted --save "$folder/granted.json" --host "$here/selling-host.json" >/dev/null <<END
login
$(listed 7 t7 lost starwake.diamonds_small)
wait 0.2
expect save /items/2 0
expect save /payOrder/lost/state 1
END
if (($(consumed granted 7 t7) != 1)); then
    echo "granted: the order granted already was consumed $(consumed granted 7 t7) times"
    exit 1
fi
echo "granted: consumed at the restore and not granted again"

# Granted while the store is held, which lets go only as the game quits.
mkdir "$folder/quit"
play quit --save "$here/open-order.json" --host "$here/selling-host.json" >/dev/null <<END
login
hold-store
$(listed 6 t6 lost starwake.diamonds_small)
wait 0.2
expect owed
expect save /items/2 600
release-store
END
if (($(consumed quit 6 t6) != 1)); then
    echo "quit: the order written at the quit was consumed $(consumed quit 6 t6) times"
    exit 1
fi
play quit >/dev/null <<'END'
login
expect save /items/2 600
expect save /payOrder/lost/state 1
END
echo "quit: written and consumed at the quit"
