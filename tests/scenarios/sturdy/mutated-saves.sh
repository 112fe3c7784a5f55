#!/bin/bash
# mutated-saves.sh PLAYTEST [COUNT]: damaged but validly encrypted saves, each as the local save and as a
# newer cloud copy over a good one: no crash, no error but the refusal of a cloud copy, no lock-out and no
# progress lost beyond the damaged member.
# Without COUNT a few hundred; tools/soak.sh gives every one of them.
set -euo pipefail
playtest=$1
count=${2:-300}
parts=4
failed=0
for part in $(seq 0 $((parts - 1))); do
    echo "mutated-saves tests/scenarios/saves/full.json $count $part $parts" | "$playtest" - &
done
for part in $(seq $parts); do wait -n || failed=1; done
exit $failed
