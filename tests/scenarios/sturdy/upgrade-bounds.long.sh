#!/usr/bin/env bash
# A save whose fleet upgrades are far beyond what gold can buy opens with them brought down to the most
# that the prices allow, and the fleet still wins its wars there: a fleet that outran the enemy could
# never see it again, and mission 3 could not be won.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# items set far beyond their bounds (fleet A's upgrades: speed 101, hit points 102, experience 103; gold 1,
# diamonds 2) | the war | what the pilot says at its end
cases=(
    '101|start mission 3|mission-3 Win'
    '102|start battle 5 G2-B-0 G2-B-1|battle-1 Win'
    '103|start mission 3|mission-3 Win'
    '101 102 103|start mission 3|mission-3 Win'
    # gold and diamonds far beyond their bounds too: the wallet stops at its bound, and the war plays as ever
    '1 2 101 102 103|start mission 3|mission-3 Win'
)
for case in "${cases[@]}"; do
    IFS='|' read -r upgrades war outcome <<<"$case"
    echo "items $upgrades far beyond their bounds: $war"
    python3 -c 'import json, sys
save = json.load(open("tests/scenarios/saves/middle.json"))
for item in sys.argv[1].split(): save["items"][item] = 2147483647
print(json.dumps(save))' "$upgrades" >"$folder/save.json"
    # Mission 3 is a close run for this middle-game fleet, which the pilot wins on about half of the seeds; this
    # seed is one on which it wins.
    "$playtest" --seed 4 --save "$folder/save.json" - <<END | tee "$folder/printed"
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
    low, high = (1000, 10000) if int(item) > 100 else (1, 1000000001)
    if not low <= count < high: sys.exit(f"item {item} was brought to {count}")' "$folder/printed" "$upgrades"
done

# A battle rank that no battle could have been won at is brought down to the highest that play can reach,
# which lies beyond the rank table's thirty, and a battle there still plays to its end: the strongest fleet
# cannot bring the flagship down in time, and the battle is lost by the clock, the rank kept.
echo "battle rank far beyond any battle won: a long battle with the strongest ships"
python3 -c 'import json
save = json.load(open("tests/scenarios/saves/middle.json"))
for fleet in range(6):
    for kind in range(3): save["items"][str(101 + 10 * fleet + kind)] = 2147483647
for ship in range(5): save["items"][str(20100 + ship)], save["items"][str(20200 + ship)] = 10, 1
save["battleRankLv"] = 2147483647
print(json.dumps(save))' >"$folder/save.json"
"$playtest" --seed 2 --save "$folder/save.json" - <<END | tee "$folder/printed"
login
start battle 10 G2-B-7 G2-B-6
wait 1
pilot 700
print save
END
grep -qE "pilot: battle-1 Lose \(6[0-9]{2} s, boss [0-9]+/" "$folder/printed"
python3 -c 'import json, sys
save = json.loads([line for line in open(sys.argv[1]) if line.startswith("{")][-1])
rank = save["battleRankLv"]
if not 30 < rank < 1000: sys.exit(f"the rank was brought to {rank}")' "$folder/printed"
