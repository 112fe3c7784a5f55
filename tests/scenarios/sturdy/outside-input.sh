#!/usr/bin/env bash
# What comes from outside the game stays within bounds: a cloud copy far larger than a save is refused
# without being read whole, and a language server that sends damaged files or never answers gives way to the
# bundled texts. Each case: what it is, then the login runs and the bundled texts must show.
set -euo pipefail
playtest=$1
work=$(mktemp -d)
server=
trap '[[ -n $server ]] && kill "$server"; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# A server on a free port that answers each request as its mode says, and counts the requests.
serve() {
    python3 - "$1" "$work/port" "$work/requests" <<'END' &
import random, socket, sys, threading
mode, port_file, count_file = sys.argv[1:]
listener = socket.socket()
listener.bind(("127.0.0.1", 0))
listener.listen(64)
open(port_file, "w").write(str(listener.getsockname()[1]))
held, count = [], 0
while True:
    connection, _ = listener.accept()
    count += 1
    open(count_file, "w").write(str(count))
    if mode == "silent":
        held.append(connection)  # read nothing, answer nothing
        continue
    connection.recv(65536)
    if mode == "random":
        body = bytes(random.Random(count).getrandbits(8) for _ in range(4096))
    else:  # a file that keeps the header but has lost its texts
        body = b"Key,Note,Chinese,English\r\nKEY_Nothing,,,\r\n"
    connection.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: %d\r\nConnection: close\r\n\r\n" % len(body) + body)
    connection.close()
END
    server=$!
    for _ in $(seq 100); do [[ -s $work/port ]] && break; sleep 0.05; done
    port=$(cat "$work/port")
}

failures=0
check() {  # what, whether it held, what was printed
    if [[ $2 != yes ]]; then
        echo "$1: $3"
        failures=$((failures + 1))
    fi
}

# The loading screen waits for the server in wall-clock time, which the tool outruns by far.
login='until state Login 1000000
login
expect state MainMenu
expect text Missions'

# A cloud copy of 200 MB, sparse on disk: the login goes on with the save on this computer.
mkdir -p "$work/data"
truncate -s 200M "$work/data/cloud-save.txt"
echo '{"playTimeLen": 50, "warCount": 4, "finishedMission": ["m1"], "items": {"1": 77}}' >"$work/local.json"
output=$("$playtest" --data-dir "$work/data" --save "$work/local.json" - <<<"$login
expect save /items/1 77" 2>&1) && grep -q "is larger than" <<<"$output" && held=yes || held=no
check "a cloud copy of 200 MB" "$held" "$output"
[[ $(stat -c %s "$work/data/cloud-save.txt") == 209715200 ]] || check "the large cloud copy is left as it was" no ""

# A version name of 500 kB is one short line on the title screen.
python3 -c 'import json; print(json.dumps({"versionName": "9" * 500000}))' >"$work/version.json"
output=$("$playtest" --host "$work/version.json" - <<<'until state Login
expect text "V 999999999999999999999999…"' 2>&1) && held=yes || held=no
check "a version name of 500 kB" "$held" "$(cut -c1-300 <<<"$output")"

for mode in random textless silent; do
    rm -f "$work/port" "$work/requests"
    serve "$mode"
    echo "{\"getLanguageUriRoot\": \"http://127.0.0.1:$port\"}" >"$work/host.json"
    output=$(timeout 120 "$playtest" --host "$work/host.json" --save "$work/local.json" - <<<"$login" 2>&1) &&
        held=yes || held=no
    if [[ $mode != silent ]] && ! grep -q "the bundled texts take its place" <<<"$output"; then held=no; fi
    # A server that never answers is given its time once, not once for every file.
    files=$(grep -c . "$(dirname "$0")/../../../assets/Language/CsvPaths.txt")
    if [[ $mode == silent ]] && (($(cat "$work/requests") >= files)); then held=no; fi
    check "a language server that sends $mode files" "$held" "$output"
    kill "$server"
    server=
done
echo "$((5 - failures)) of 5 outside inputs held"
((failures == 0))
