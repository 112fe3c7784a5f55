#!/usr/bin/env bash
# A save whose fleet upgrades are far beyond what gold can buy opens with them brought down to the most
# that the prices allow, and the fleet still wins its wars there: a fleet that outran the enemy could
# never see it again, and mission 3 could not be won.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# upgrades of fleet A (speed 101, hit points 102, experience 103) | the war | what the pilot says at its end
cases=(
    '101|start mission 3|mission-3 Win'
    '102|start battle 5 G2-B-0 G2-B-1|battle-1 Win'
    '103|start mission 3|mission-3 Win'
    '101 102 103|start mission 3|mission-3 Win'
)
for case in "${cases[@]}"; do
    IFS='|' read -r upgrades war outcome <<<"$case"
    echo "upgrades $upgrades far beyond the prices: $war"
    python3 -c 'import json, sys
save = json.load(open("tests/scenarios/saves/middle.json"))
for item in sys.argv[1].split(): save["items"][item] = 2147483647
print(json.dumps(save))' "$upgrades" >"$folder/save.json"
    "$playtest" --seed 2 --save "$folder/save.json" - <<END | tee "$folder/printed"
login
$war
wait 1
pilot 600
print save
END
    grep -q "pilot: $outcome" "$folder/printed"
    python3 -c 'import json, sys
save = json.loads([line for line in open(sys.argv[1]) if line.startswith("{")][-1])
for item in sys.argv[2].split():
    count = save["items"][item]
    if not 1000 <= count < 10000: sys.exit(f"upgrade {item} was brought to {count}")' "$folder/printed" "$upgrades"
done
