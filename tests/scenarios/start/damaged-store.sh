#!/bin/bash
# damaged-store.sh PLAYTEST: a settings store that is damaged at the start is kept aside under a dated name, a
# fresh one is made and the player is told; the save comes back from the cloud copy when there is one, and a
# new game starts when there is none.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# damage NAME COMMAND: a save and its cloud copy, then the store is damaged by COMMAND, run in the data folder.
damage() {
    mkdir "$folder/$1"
    echo login | "$playtest" --data-dir "$folder/$1" --save tests/scenarios/saves/middle.json - >/dev/null
    (cd "$folder/$1" && eval "$2")
    cp "$folder/$1/settings.db" "$folder/$1.damaged"
}

damage garbage 'head -c 5000 /dev/zero | tr "\0" "g" >settings.db'
damage cut 'truncate -s 50 settings.db'
damage torn 'truncate -s 4096 settings.db && head -c 8192 /dev/zero | tr "\0" "\377" >>settings.db'
damage empty ': >settings.db'
for name in garbage cut torn empty; do
    "$playtest" --data-dir "$folder/$name" - <<'PLAY'
wait 0.5
expect text was damaged. It is kept as
tap HostMessage/Window/Close
login
expect save /warCount 5
expect save /items/1 12500
PLAY
    kept=$(ls "$folder/$name"/settings.db.damaged-*)
    cmp -s "$kept" "$folder/$name.damaged" || { echo "$name: the damaged store was not kept as it was"; exit 1; }
    echo "$name: kept as $(basename "$kept"), and the save came back from the cloud copy"
done

# No cloud copy: a new game, which is saved to the fresh store.
damage alone 'rm cloud-save.txt && head -c 5000 /dev/zero | tr "\0" "g" >settings.db'
"$playtest" --data-dir "$folder/alone" - <<'PLAY'
tap HostMessage/Window/Close
login
expect save /warCount 0
PLAY
ls "$folder/alone"/settings.db.damaged-* >/dev/null
echo "alone: a new game on a fresh store"
