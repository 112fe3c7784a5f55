#!/usr/bin/env bash
# The game's window on a display of its own. A window made far larger than any screen is brought back within
# bounds. The display taken away under the game, as another program or the display's end would do it, ends
# the game as a quit does: what is owed is written (here the play time since the last save), and one line
# says so.
set -euo pipefail
programs=$(dirname "$1")
if ! command -v Xvfb >/dev/null; then
    echo "skipped: there is no Xvfb to open a window on (tools/packages.txt lists it)"
    exit 0
fi
folder=$(mktemp -d)
server=
game=
stop() {
    for pid in $game $server; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$folder"
}
trap stop EXIT

# Software drawing would take every core.
export LP_NUM_THREADS=2
# A key of the test's own, so that the save can be read back.
export STARWAKE_SAVE_KEY=00112233445566778899aabbccddeeff STARWAKE_SAVE_IV=ffeeddccbbaa99887766554433221100

start_display() {
    : >"$folder/display"
    Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp 3>"$folder/display" 2>"$folder/server.log" &
    server=$!
    for _ in $(seq 100); do
        [ -s "$folder/display" ] && break
        sleep 0.1
    done
    export DISPLAY=":$(head -n1 "$folder/display")"
}

# The play time in the stored save, or nothing.
play_time() {
    python3 - "$1/settings.db" <<'PYTHON'
import json, os, sqlite3, subprocess, sys
row = sqlite3.connect(sys.argv[1]).execute(
    "select value from settings where key = 'PlayerData_Archive_local'").fetchone()
if row:
    plain = subprocess.run(["openssl", "enc", "-d", "-aes-128-cbc", "-a", "-A", "-K",
                            os.environ["STARWAKE_SAVE_KEY"], "-iv", os.environ["STARWAKE_SAVE_IV"]],
                           input=str(row[0]).encode(), capture_output=True, check=True).stdout
    print(json.loads(plain)["playTimeLen"])
PYTHON
}

# Starts the game on a data folder, in a language if one is given, and logs in, which stores the save.
start_game() {
    "$programs/starwake" --data-dir "$1" ${2:+--lang "$2"} 2>"$folder/errors" &
    game=$!
    "$programs/take-window" Starwake wait
    # The title screen's button, in a window of the usual 1280x720.
    for _ in $(seq 30); do
        sleep 1
        "$programs/take-window" Starwake tap 640 580
        [ -n "$(play_time "$1")" ] && break
    done
    [ -n "$(play_time "$1")" ] || { echo "the game did not log in"; exit 1; }
    sleep 3
}

# The game's memory in kB.
resident() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }

echo "a window of 16000x16000"
start_display
start_game "$folder/large"
usual=$(resident "$game")
"$programs/take-window" Starwake resize 16000 16000
sleep 6
large=$(resident "$game")
size=$(xwininfo -name Starwake | awk '/Width:|Height:/ { printf "%s ", $2 }')
kill "$game"
wait "$game" || true
game=
kill "$server"
wait "$server" || true
echo "${usual} kB at 1280x720, ${large} kB at 16000x16000, which became ${size}"
read -r width height <<<"$size"
[ "$width" -le 5760 ] && [ "$height" -le 5760 ] || { echo "the window kept its size"; exit 1; }
# A 4K screen takes about 150 MB more than the usual window, and this some 260 MB; drawn at its full size, it
# took 3 GB more. The address checker's shadow memory and quarantine add a few hundred MB of their own.
most=500000
if grep -q __asan_init "$programs/starwake"; then most=1000000; fi
[ "$large" -lt $((usual + most)) ] || { echo "the game took too much memory"; exit 1; }

# The line is in the player's language.
while IFS='|' read -r how language said; do
    echo "$how ($language)"
    start_display
    data="$folder/$how-$language"
    start_game "$data" "$language"
    before=$(play_time "$data")
    # The play time counts the game's own seconds, which a busy machine runs slower than the clock's.
    sleep 10
    case $how in
        server) kill "$server" ;;
        *) "$programs/take-window" Starwake "$how" ;;
    esac
    status=0
    wait "$game" || status=$?
    game=
    after=$(play_time "$data")
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    cat "$folder/errors"
    grep -qF "$said" "$folder/errors" || { echo "the line at the display's loss is missing"; exit 1; }
    [ "$status" -eq 1 ] || { echo "the game ended with $status"; exit 1; }
    [ "$after" -gt "$before" ] || { echo "the play time stayed at $before"; exit 1; }
done <<TABLE
destroy|en|the display went away (another program closed the window), so the game has closed; your progress is saved.
kill|en|the display went away (the connection to the display was closed), so the game has closed; your progress is saved.
server|en|the display went away (the connection to the display was closed), so the game has closed; your progress is saved.
destroy|zh|starwake：显示已中断（窗口被其他程序关闭），游戏已关闭；进度已保存。
TABLE

# With the store held by another program through the quit, the one line says that the progress is not saved,
# and nothing else is said of it at the quit.
echo "destroy, with the store held"
start_display
data="$folder/held"
start_game "$data"
mkfifo "$folder/hold"
"$programs/hold-store" "$data/settings.db" <"$folder/hold" >"$folder/held.out" &
holder=$!
exec 4>"$folder/hold"
for _ in $(seq 50); do grep -q held "$folder/held.out" && break; sleep 0.1; done
"$programs/take-window" Starwake destroy
status=0
wait "$game" || status=$?
game=
exec 4>&-
wait "$holder" || true
kill "$server" 2>/dev/null || true
wait "$server" 2>/dev/null || true
cat "$folder/errors"
grep -qF "the display went away (another program closed the window), so the game has closed; your latest progress could not be saved." "$folder/errors" ||
    { echo "the line at the display's loss is missing"; exit 1; }
[ "$(grep -c 'could not be saved' "$folder/errors")" -eq 1 ] || { echo "the quit was told more than once"; exit 1; }
