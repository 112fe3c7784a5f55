#!/bin/bash
# lost-folder.sh PLAYTEST: a copy of the game whose data folder is moved away while it plays, and a second copy
# started on the path, write nothing into the second copy's folder, neither its store nor its cloud copy, also
# after the second copy has ended: the next start there finds the second copy's progress.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
first=
second=
trap 'kill -KILL $first $second 2>/dev/null || true; rm -rf "$folder"' EXIT
data="$folder/data"

# lines FILE COUNT: waits until the file holds that many lines.
lines() {
    for _ in $(seq 600); do
        (($(wc -l <"$1") >= $2)) && return
        sleep 0.1
    done
    echo "$1 holds no more than $(wc -l <"$1") lines"
    exit 1
}

# The first copy plays a long game, saving and uploading it over and over.
echo login | "$playtest" --data-dir "$data" --save tests/scenarios/saves/full.json - >/dev/null
printf 'login\nkeep-saving\n' >"$folder/saving.play"
"$playtest" --data-dir "$data" "$folder/saving.play" >"$folder/first" 2>"$folder/first-errors" &
first=$!
lines "$folder/first" 1

# Its folder goes while it idles (stopped here, so that it cannot make the folder anew at once), and a
# second copy with a short game of its own starts on the path.
kill -STOP $first
mv "$data" "$folder/moved"
echo login | "$playtest" --data-dir "$data" --save tests/scenarios/saves/middle.json - >/dev/null
"$playtest" --data-dir "$data" "$folder/saving.play" >"$folder/second" &
second=$!
lines "$folder/second" 1
kill -CONT $first
# Both go on saving for longer than a retry of the store takes; then the second ends, and the first plays on.
sleep 6
kill -KILL $second
wait $second 2>/dev/null || true
second=
mark=$(wc -l <"$folder/first")
sleep 6
lines "$folder/first" $((mark + 1))
kill -KILL $first
wait $first 2>/dev/null || true
first=

last=$(tail -n 1 "$folder/second")
gold=$(printf 'login\nprint save\n' | "$playtest" --data-dir "$data" - |
    python3 -c 'import json, sys; print(json.loads(sys.stdin.readline())["items"]["1"])')
if ((gold < 12500 || gold > last + 1)); then
    echo "the second copy saved $last gold, and the next start on its folder has $gold"
    exit 1
fi
grep -q 'Another copy of the game holds the data folder' "$folder/first-errors" ||
    { echo "the first copy did not say why it stopped writing"; cat "$folder/first-errors"; exit 1; }
echo "the second copy's folder keeps its $gold gold; the first copy wrote nothing there"
