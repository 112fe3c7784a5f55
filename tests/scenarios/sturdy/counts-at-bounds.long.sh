#!/usr/bin/env bash
# A save whose counts stand at the most that a save may hold plays on without passing them: the war, its
# spoils, the advert that triples them, a slot item and a survival run stop every count at its bound, the
# player is told that the gold is full, and the next start opens the save as it was stored, with no repair.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

python3 - "$folder/save.json" <<'SAVE'
import json, sys
save = json.load(open("tests/scenarios/saves/middle.json"))
save.update(playTimeLen=100 * 365 * 24 * 3600, allKill=10**17, MaxKillsOnShot=10**17, warCount=10**8,
            adCount=10**8, FsupCount=10**8, Sur_TimePassMax=1e9, Sur_DpsMax=1e9)
for item in ("1", "2", "3"): save["items"][item] = 10**9
json.dump(save, open(sys.argv[1], "w"))
SAVE

echo "a war, its tripled spoils, a slot item and a survival run at the bounds"
"$playtest" --seed 2 --data-dir "$folder/data" --save "$folder/save.json" - <<'END'
login
expect state MainMenu
expect no-text "could not be used"
start mission 1
wait 1
pilot 600
until widget Bth3X 30
tap Bth3X
until widget UI_ItemGet/Btn_OK 10
tap UI_ItemGet/Btn_OK
until state MainMenu
wait 1
expect text "Your Gold reached the most that can be held, 1,000,000,000."
tap UI_Dig_Common/Window/Body/Btn_Ok
tab Tab_Fleet
tap Slot1/EmptyPanel/BtnEmptyReflush
wait 1
tap Card1
tap okBtn
wait 1
start survival
wait 1
pilot 90
END

echo "the next start"
"$playtest" --seed 2 --data-dir "$folder/data" - <<'END' | tee "$folder/printed"
login
expect state MainMenu
expect no-text "could not be used"
print save
END
python3 - "$folder/printed" <<'CHECK'
import json, sys
save = json.loads([line for line in open(sys.argv[1]) if line.startswith("{")][-1])
bounds = {"playTimeLen": 100 * 365 * 24 * 3600, "allKill": 10**17, "MaxKillsOnShot": 10**17, "warCount": 10**8,
          "adCount": 10**8, "FsupCount": 10**8, "Sur_TimePassMax": 1e9, "Sur_DpsMax": 1e9}
wrong = [f"{name} is {save[name]}" for name, bound in bounds.items() if save[name] != bound]
# The slot item was paid in diamonds; the gold and the time gems were only ever granted.
wrong += [f"item {item} is {save['items'][item]}" for item in ("1", "3") if save["items"][item] != 10**9]
if not 0 < save["items"]["2"] <= 10**9: wrong.append(f"item 2 is {save['items']['2']}")
if not any(slot for slot in save["skillAddtionItem4Ship"]["ShipA"]): wrong.append("no slot item was placed")
if wrong: sys.exit("; ".join(wrong))
CHECK

# A purchase whose diamonds the wallet cannot hold is paid out once, up to the bound, and the order is kept
# as paid: the next start grants nothing more, and a second tap buys nothing.
echo "diamonds bought with a full wallet"
"$playtest" --data-dir "$folder/data" --host tests/scenarios/store/selling-host.json - <<'END' | tee "$folder/printed"
login
tab Tab_Store
tap Tab_Offers
double-tap Btn_Order:3
until widget UI_ItemGet/Btn_OK 10
tap UI_ItemGet/Btn_OK
wait 0.5
expect text "Your Diamonds reached the most that can be held, 1,000,000,000."
print save
END
"$playtest" --data-dir "$folder/data" --host tests/scenarios/store/selling-host.json - <<'END' | tee -a "$folder/printed"
login
expect no-text "could not be used"
expect save /items/2 1000000000
print save
END
python3 - "$folder/printed" <<'CHECK'
import json, sys
saves = [json.loads(line) for line in open(sys.argv[1]) if line.startswith("{")]
for save in saves:
    orders = [order for order in save["payOrder"].values() if order["rewardVos"]]
    if len(orders) != 1 or orders[0]["state"] != 1: sys.exit(f"the orders are {orders}")
CHECK

# A fleet whose three upgrades all stand at their highest level takes no gold for a level that it could not
# be given. The highest level comes from the prices, so a first start brings the upgrades down to it.
echo "a fleet whose upgrades are all at their highest"
python3 - "$folder/save.json" <<'SAVE'
import json, sys
save = json.load(open("tests/scenarios/saves/middle.json"))
save["items"].update({"1": 10**9, "101": 2**31 - 1, "102": 2**31 - 1, "103": 2**31 - 1})
json.dump(save, open(sys.argv[1], "w"))
SAVE
printf 'login\nprint save\n' | "$playtest" - --save "$folder/save.json" | grep '^{' | tail -n 1 >"$folder/highest.json"
highest=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["items"]["101"])' "$folder/highest.json")
"$playtest" --save "$folder/highest.json" - <<END
login
expect no-text "could not be used"
tab Tab_Fleet
tap Card_ShipA/panelSX/btnUp/Btn_Upgrade
expect text "Every upgrade of this fleet is at its highest level. No gold was spent."
expect save /items/1 1000000000
expect save /items/101 $highest
expect save /items/102 $highest
expect save /items/103 $highest
END
