#!/bin/bash
# second-copy.sh PLAYTEST: a second copy of the game started on a data folder in use says so in one line and
# exits, also after the lock file that older builds held is deleted; the first plays on and keeps all it
# saved. Then two copies start at once, and exactly one plays.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'kill -KILL "${first:-}" 2>/dev/null || true; rm -rf "$folder"' EXIT
mkfifo "$folder/gold"
refusal="another copy of the game is playing on the data folder $folder"

# The first copy saves over and over, printing its gold each time, until it is killed.
echo login | "$playtest" --data-dir "$folder" --save tests/scenarios/saves/middle.json - >/dev/null
printf 'login\nkeep-saving\n' >"$folder/saving.play"
"$playtest" --data-dir "$folder" "$folder/saving.play" >"$folder/gold" &
first=$!
exec 3<"$folder/gold"
read -r saved <&3

# The lock is not a file that can be deleted from under the first copy.
rm -f "$folder/in-use.lock"
status=0
echo login | "$playtest" --data-dir "$folder" - >/dev/null 2>"$folder/second" || status=$?
if ((status == 0)) || [[ $(cat "$folder/second") != "playtest: $refusal; close it first, or give another --data-dir" ]]; then
    echo "the second copy ended with status $status and said: $(cat "$folder/second")"
    exit 1
fi
read -r saved <&3 || { echo "the first copy stopped when the second tried"; exit 1; }
kill -KILL "$first"
wait "$first" 2>/dev/null || true
# A busy machine may not have let the first copy print again before it was killed.
later=$(tail -n 1 <&3)
saved=${later:-$saved}
exec 3<&-
echo "login
expect save /items/1 $saved" | "$playtest" --data-dir "$folder" - >/dev/null 2>&1 ||
    echo "login
expect save /items/1 $((saved + 1))" | "$playtest" --data-dir "$folder" - >/dev/null

# Two at once: one plays, the other is refused.
printf 'login\nwait 30\n' >"$folder/short.play"
"$playtest" --data-dir "$folder" "$folder/short.play" 2>"$folder/a" & a=$!
"$playtest" --data-dir "$folder" "$folder/short.play" 2>"$folder/b" & b=$!
played=0
for copy in "$a" "$b"; do wait "$copy" && ((++played)) || true; done
refused=$(cat "$folder/a" "$folder/b" | grep -c "$refusal" || true)
if ((played != 1 || refused != 1)); then
    echo "of two copies started at once, $played played and $refused were refused"
    cat "$folder/a" "$folder/b"
    exit 1
fi
echo "a second copy is refused while the first plays on and keeps $saved gold; of two at once one plays"
