#!/bin/bash
# tools/soak.sh [PLAYTEST]: the checks of tests/scenarios/sturdy at their full length, which ./check has no
# time for. Give it build-sanitize/playtest to run the monkey under the sanitizers.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
playtest=${1:-build/playtest}
checks=tests/scenarios/sturdy

seq 50 | xargs -P "$(nproc)" -n 1 $checks/monkey.sh "$playtest" 10
$checks/kills.sh "$playtest" 200
$checks/mutated-saves.sh "$playtest" 100000
$checks/bare-messages.long.sh "$playtest" way-out
$checks/same-trace.long.sh "$playtest" 300
# The sanitizers keep freed memory, so its figures are taken from the plain build.
$checks/many-wars.long.sh build/playtest 30 400
