#!/usr/bin/env bash
# A start whose content passed the check remembers its digest in the data folder, and a later start on the same
# bytes, by the same program, skips the check. Any change to the content is checked afresh: one byte changed in
# place with the file's size and time kept, a file added, removed or renamed. Each case: a command that changes
# the copy, and what the refusal names.
set -euo pipefail
playtest=$1
starwake=$(dirname "$playtest")/starwake
assets=$(realpath assets)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# With no display the game stops right after the check, at the window.
start() { env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 "$starwake" --data-dir "$work/data" --assets "$work/assets" >"$work/log" 2>&1 || true; }
# Changes one byte in the middle of a file, keeping its size and its time.
flip_byte() {
    touch -r "$1" "$work/time"
    python3 -c 'import sys; b = bytearray(open(sys.argv[1], "rb").read()); b[len(b) // 2] ^= 0x55; open(sys.argv[1], "wb").write(b)' "$1"
    touch -r "$work/time" "$1"
}
cases=(
    "flip_byte Sound/Fx/$(ls "$assets/Sound/Fx" | head -n 1)|Sound/Fx/"
    "sed -i 's/^G1-S-0,[0-9]*/G1-S-0,1.5/' Cfg/waves/mission-1.csv|Cfg/waves/mission-1.csv"
    "printf '{' >P/Extra.json|P/Extra"
    "rm P/Mission/Ships/G1-S-0.json|P/Mission/Ships/G1-S-0"
    "mv P/Mission/Ships/G1-S-0.json P/Mission/Ships/G1-S-9.json|P/Mission/Ships/G1-S-0"
)
failures=0
cp -r "$assets" "$work/assets"
start
if ! [ -s "$work/data/content-checked" ]; then
    echo "a start on sound content left no verdict: $(head -c 2000 "$work/log")"
    exit 1
fi
for entry in "${cases[@]}"; do
    change=${entry%%|*}
    named=${entry#*|}
    rm -rf "$work/assets"
    cp -a "$assets" "$work/assets"
    start  # the sound copy passes, or is known to
    (cd "$work/assets" && eval "$change")
    start
    if ! grep -F "cannot be played: " "$work/log" | grep -qF -- "$named"; then
        echo "after '$change' the start did not refuse the content for $named: $(head -c 2000 "$work/log")"
        failures=$((failures + 1))
    fi
done
echo "$((${#cases[@]} - failures)) passed, $failures failed"
((failures == 0))
