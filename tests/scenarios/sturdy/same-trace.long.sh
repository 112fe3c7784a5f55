#!/bin/bash
# The same seed, clock and scenario give the same trace and the same save; another seed does not.
set -euo pipefail
playtest=$1
seconds=${2:-40}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

record() {
    "$playtest" --seed "$1" --trace "$folder/$2.trace" --save tests/scenarios/saves/armada.json - >"$folder/$2.out" <<PLAY
login
start mission 7
pilot $seconds
way-out
start survival
pilot $seconds
way-out
start battle
pilot $seconds
way-out
monkey $seconds
print save
PLAY
}

record 1 first
record 1 again
record 2 other
cmp "$folder/first.trace" "$folder/again.trace"
cmp "$folder/first.out" "$folder/again.out"
if cmp -s "$folder/first.trace" "$folder/other.trace"; then
    echo "the seed makes no difference"
    exit 1
fi
echo "$(wc -l <"$folder/first.trace") lines are the same"
