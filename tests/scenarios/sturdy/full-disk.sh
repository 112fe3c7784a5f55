#!/bin/bash
# full-disk.sh PLAYTEST: the data folder's disk is full when a mission is won. The result still shows; once
# space is freed the game writes the win by itself, and the next start finds it. The disk is a small file
# system of the script's own, mounted in a user namespace, so that no real disk is ever filled.
set -euo pipefail
playtest=$(realpath "$1")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/disk"

if ! unshare --user --map-root-user --mount true 2>/dev/null; then
    echo "full-disk.sh needs user namespaces (unshare --user --mount) for a file system of its own"
    exit 1
fi

unshare --user --map-root-user --mount bash -euo pipefail -s "$playtest" "$folder/disk" "$folder" <<'SH'
playtest=$1
disk=$2
logs=$3  # not on the disk that fills up
mount -t tmpfs -o size=2m tmpfs "$disk"
status=0
"$playtest" --seed 1 --data-dir "$disk" - >"$logs/before" 2>"$logs/errors" <<'PLAY' || status=$?
login
until state Stage
until widget Btn_Auto
tap Btn_Auto
fill-disk
pilot 300
expect state StageEstimate
expect owed
leave
expect state MainMenu
expect owed
free-disk
wait 6
expect written
print save
crash
PLAY
if ((status != 9)); then
    echo "the run ended with status $status before its crash step"
    cat "$logs/errors"
    exit 1
fi
grep -q 'database or disk is full' "$logs/errors" || { echo "no write failed on the full disk"; cat "$logs/errors"; exit 1; }
rm -f "$disk/cloud-save.txt"
"$playtest" --data-dir "$disk" - <<'PLAY'
login
expect written
expect save /finishedMission ["mission-1"]
expect save /warCount 1
PLAY
echo "the win was kept through a full disk and written once space was freed"
SH
