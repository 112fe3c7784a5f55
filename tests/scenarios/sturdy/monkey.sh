#!/bin/bash
# monkey.sh PLAYTEST [MINUTES [SEED...]]: no crash, no logged error, no screen without a way out, nothing
# bought without its price and no reward paid twice. The seed also chooses the save, the language and the host.
set -euo pipefail
playtest=$1
minutes=${2:-1}
seeds=("${@:3}")
((${#seeds[@]})) || seeds=(1 2 3)
saves=(new middle rich)
languages=(en zh)

# Left alone the monkey retreats from every war within seconds, so the pilot takes turns with it.
scenario() {
    echo login
    for _ in $(seq $((minutes * 3))); do printf 'monkey 20\npilot if-at-war %s\n' $((RANDOM % 3 * minutes * 8)); done
    echo way-out
}

failed=0
for seed in "${seeds[@]}"; do
    save=${saves[seed % 3]}
    options=(--seed "$seed" --lang "${languages[seed % 2]}")
    [[ $save == new ]] || options+=(--save "tests/scenarios/saves/$save.json")
    ((seed % 5)) || options+=(--host tests/scenarios/store/selling-host.json)
    echo "== ${options[*]}"
    (RANDOM=$seed; scenario) | "$playtest" --way-out --books "${options[@]}" - || { echo "seed $seed failed"; failed=1; }
done
exit $failed
