#!/usr/bin/env bash
# Several runs on one data folder: the first start, the second, an older and a newer cloud copy.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

play() { "$playtest" --data-dir "$folder/data" "$@" -; }
# A whole save, as the cloud holds it: a copy that lacks what the local save has never takes its place.
cloud() {
    python3 -c 'import json, sys; save = json.load(open(sys.argv[1])); save["playTimeLen"] = int(sys.argv[2]);
save["items"]["1"] = int(sys.argv[3]); print(json.dumps(save))' tests/scenarios/saves/full.json "$1" "$2" >"$folder/cloud.json"
}

echo "first start"
play --now "2026-01-31 12:00:00" <<'END'
until state Login
wait 3
expect text START
expect save "" null
login
expect save /userId local
expect save /items/1 500
expect save /playTimeLen 3
END

echo "second start"
play --now "2026-02-01 09:00:00" <<'END'
until state Login
wait 0.1
expect text CONTINUE
login
expect save /firstLoginDate "2026/01/31 12:00:03"
END

echo "an older cloud copy loses"
cloud 1 7
play --cloud "$folder/cloud.json" <<<$'login\nexpect save /items/1 500'

echo "a newer cloud copy wins"
cloud 5000 7
play --cloud "$folder/cloud.json" <<<$'login\nexpect save /items/1 7\nwait 0.5'

echo "the uploaded copy restores a lost device"
rm "$folder/data/settings.db"
play <<<$'login\nexpect save /items/1 7\nexpect save /userId local'
