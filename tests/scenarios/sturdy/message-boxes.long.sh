#!/usr/bin/env bash
# message-boxes.long.sh PLAYTEST: every message box of the system that the game shows, in both languages, on a
# screen of 1366x768 and with a data folder deep enough that its path alone is wider than the screen: each box
# fits on the screen. The boxes: a content folder that is none, a store that cannot be opened, a second copy
# on the data folder, and the quit's two words when the latest progress cannot be saved (the store held by
# another program, and the store gone with no new one to be made in its place).
set -euo pipefail
programs=$(dirname "$1")
if ! command -v Xvfb >/dev/null || ! command -v xwininfo >/dev/null; then
    echo "skipped: there is no Xvfb or xwininfo to open a window on (tools/packages.txt lists them)"
    exit 0
fi
if ! ls /usr/share/fonts/X11/misc/fonts.dir >/dev/null 2>&1; then
    echo "skipped: the display has no fonts for a message box (tools/packages.txt lists them)"
    exit 0
fi
folder=$(mktemp -d)
server=
pids=()
stop() {
    for pid in "${pids[@]}"; do kill -KILL -- "-$pid" 2>/dev/null || kill -KILL "$pid" 2>/dev/null || true; done
    for pid in $server; do kill -KILL "$pid" 2>/dev/null || true; done
    rm -rf "$folder"
}
trap stop EXIT
export LP_NUM_THREADS=2
screen_width=1366

: >"$folder/display"
Xvfb -displayfd 3 -screen 0 ${screen_width}x768x24 -nolisten tcp 3>"$folder/display" 2>"$folder/server.log" &
server=$!
for _ in $(seq 100); do
    [ -s "$folder/display" ] && break
    sleep 0.1
done
export DISPLAY=":$(head -n1 "$folder/display")"

deep="$folder/a-player-with-a-rather-long-name/games/saved-games-of-every-kind/space-battles/the-copy-on-this-disk"
mkdir -p "$folder/empty"

# The sizes of the windows titled Starwake, the game's own of 1280x720 left out.
boxes() {
    xwininfo -root -tree | awk '/"Starwake"/ { for (i = 1; i <= NF; i++) if ($i ~ /^[0-9]+x[0-9]+\+/) { split($i, s, "+"); if (s[1] != "1280x720") print s[1] } }'
}

# measure NAME: waits for the box, prints its size and fails when it is wider than the screen.
measure() {
    local size=
    for _ in $(seq 200); do
        size=$(boxes | head -n1)
        [ -n "$size" ] && break
        sleep 0.1
    done
    [ -n "$size" ] || { echo "$1: no message box was shown"; cat "$folder/errors"; exit 1; }
    local width=${size%x*}
    echo "$1: $size"
    ((width <= screen_width)) || { echo "$1: the box is $width pixels wide, more than the screen"; exit 1; }
}

# finish: ends every copy of the game and helper started for a case, each with the processes it started (the
# system's box is shown by a process of its own), and waits until no box is left.
finish() {
    for pid in "${pids[@]}"; do kill -KILL -- "-$pid" 2>/dev/null || kill -KILL "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    pids=()
    for _ in $(seq 100); do
        [ -z "$(boxes)" ] && return
        sleep 0.1
    done
    echo "a message box was left on the screen"
    exit 1
}

# play ARGUMENTS: starts the game in a process group of its own.
play() {
    setsid "$programs/starwake" "$@" 2>"$folder/errors" &
    pids+=($!)
}

# game DATA LANG: starts the game and waits for it to log in, which stores the save.
game() {
    play --data-dir "$1" --lang "$2"
    "$programs/take-window" Starwake wait
    for _ in $(seq 30); do
        sleep 1
        "$programs/take-window" Starwake tap 640 580
        python3 - "$1/settings.db" <<'PY' && break
import sqlite3, sys
row = sqlite3.connect(sys.argv[1], timeout=5).execute(
    "select 1 from settings where key = 'PlayerData_Archive_local'").fetchone()
sys.exit(0 if row else 1)
PY
    done
    sleep 2
}

for lang in en zh; do
    data="$deep-$lang"
    rm -rf "$data"
    mkdir -p "$data"

    play --data-dir "$data" --lang $lang --assets "$folder/empty"
    measure "$lang, not a content folder"
    finish

    mkdir "$data/settings.db"
    play --data-dir "$data" --lang $lang
    measure "$lang, a store that cannot be opened"
    finish
    rmdir "$data/settings.db"

    game "$data" $lang
    play --data-dir "$data" --lang $lang
    measure "$lang, a second copy"
    finish

    game "$data" $lang
    # Held until the writing end of the pipe is closed.
    rm -f "$folder/hold"
    mkfifo "$folder/hold"
    "$programs/hold-store" "$data/settings.db" <"$folder/hold" >"$folder/held" &
    pids+=($!)
    exec 4>"$folder/hold"
    for _ in $(seq 100); do
        grep -q held "$folder/held" && break
        sleep 0.1
    done
    "$programs/take-window" Starwake close
    measure "$lang, the quit with the store held"
    exec 4>&-
    finish

    game "$data" $lang
    rm "$data/settings.db"
    mkdir "$data/settings.db"
    "$programs/take-window" Starwake close
    measure "$lang, the quit with the store gone"
    finish
    rmdir "$data/settings.db"
done
