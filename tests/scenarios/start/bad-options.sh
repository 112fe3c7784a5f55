#!/usr/bin/env bash
# A bad option, or a file or folder that is not what it should be, gets one plain line that names it, and the
# exit status 2, never a library's own text. Each case: the binary, the text the line holds, the arguments.
set -euo pipefail
playtest=$1
starwake=$(dirname "$playtest")/starwake
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/folder" "$work/empty" "$work/data"
echo '{"hasIAP": tru' >"$work/bad.json"
printf 'wait 0.1\n' >"$work/wait.play"
printf 'wait 0.1\nexpect text "a\0b"\n' >"$work/nul.play"
printf '# options: --fullscreen=2\nwait 0.1\n' >"$work/flag.play"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

both=(
    "--data-dir: give a folder|--data-dir ''"
    "--assets: give a folder|--assets ''"
    "--size must be WIDTHxHEIGHT|--size 0x0"
    "--size must be WIDTHxHEIGHT|--size wide"
    "--size 1x1 is smaller|--size 1x1"
    "--lang: must be en or zh, not \"xx\"|--lang xx"
    "--platform: must be android, iphone, editor or desktop|--platform pc"
    "--host $work/folder: the file cannot be read|--host $work/folder"
    "--host $work/bad.json: malformed JSON|--host $work/bad.json"
    "--fullscreen takes no value, or true or false, not \"abc\"|--fullscreen=abc"
    "--fullscreen takes no value, or true or false, not \"3\"|--fullscreen=3"
    "--fullscreen takes no value, or true or false, not \"\"|--fullscreen="
    "--nosuch is not an option|--nosuch"
    "--lang needs a value|--lang"
    "/tmp is not a content folder|--assets /tmp"
    "$work/empty 不是游戏内容文件夹|--assets $work/empty --lang zh"
    "--data-dir /proc/none: the folder cannot be made|--data-dir /proc/none"
    "--host: give a file, not an empty text|--host ''"
    "--assets: there is no assets folder at /dev/null|--assets /dev/null"
    "--size must be WIDTHxHEIGHT, each at most 8192, not \"1280x720x3\"|--size=1280x720x3"
    "--platform needs a value|--platform="
    "--size must be WIDTHxHEIGHT, each at most 8192, not \"+1280x+720\"|--size +1280x+720"
    "--size must be WIDTHxHEIGHT, each at most 8192, not \" 1280x720\"|--size ' 1280x720'"
    "--host /dev/zero: the file is larger than|--host /dev/zero"
    "$work/empty is not a content folder|--assets $work/empty --size 1x1"
)
starwake_only=(
    "--lang is given more than once|--lang en --lang zh"
    "--fullscreen is given more than once|--fullscreen --fullscreen"
)
playtest_only=(
    "--seed: must be a whole number|--seed -1 $work/wait.play"
    "--seed: must be a whole number|--seed 18446744073709551616 $work/wait.play"
    "--seed: must be a whole number|--seed abc $work/wait.play"
    "--now: \"yesterday\" is not a date|--now yesterday $work/wait.play"
    "--check-content takes no value|--check-content=yes"
    "--verbose takes no value|--verbose=no $work/wait.play"
    "--fullscreen takes no value, or true or false, not \"2\"|$work/flag.play"
    "--save $work/folder: this is a folder|--save $work/folder $work/wait.play"
    "--save $work/none.json: the file cannot be read|--save $work/none.json $work/wait.play"
    "--trace /proc/none/trace: the file cannot be written|--trace /proc/none/trace $work/wait.play"
    "the scenario $work/folder: this is a folder|$work/folder"
    "$work/nul.play:2: the line holds a NUL byte|$work/nul.play"
    "\"extra\" is one argument too many|$work/wait.play extra"
    "give a scenario, or --check-content|"
    "--scene: there is no template \"Nothing\"|--scene Nothing $work/wait.play"
    "--add-assets: cannot read the assets folder /proc/none|--add-assets /proc/none $work/wait.play"
    "--trace-skip: there is no message \"Bogus\"|--trace-skip Bogus $work/wait.play"
    "--books takes no value, or true or false, not \"1\"|--books=1 $work/wait.play"
    "--cloud /dev/zero: the file is larger than|--cloud /dev/zero $work/wait.play"
    "the scenario /dev/zero: the file is larger than|/dev/zero"
    "--shots: $work/wait.play is not a folder|--shots $work/wait.play $work/wait.play"
    "--scene: the path \"../../etc/passwd\" leaves the assets folder|--scene ../../etc/passwd $work/wait.play"
)

failures=0
tried=0
try() {
    local binary=$1 expected=$2 arguments=$3 output status=0
    tried=$((tried + 1))
    output=$(eval "timeout 60 \"$binary\" $arguments" 2>&1) || status=$?
    if ((status != 2)) || [[ $(wc -l <<<"$output") != 1 ]] || ! grep -qF -- "$expected" <<<"$output" ||
        grep -qiE "basic_filebuf|filesystem error|directory.iterator|stoi|Could not convert|not in \{" <<<"$output"; then
        echo "$(basename "$binary") $arguments: expected one line with \"$expected\" and status 2, got $status: $output"
        failures=$((failures + 1))
    fi
}
# The case's arguments come last, so that an option without its value is at the end.
for entry in "${both[@]}"; do
    arguments=${entry#*|}
    try "$playtest" "${entry%%|*}" "$work/wait.play $arguments"
    [[ $arguments == --data-dir* ]] || arguments="--data-dir $work/data $arguments"
    try "$starwake" "${entry%%|*}" "$arguments"
done
for entry in "${playtest_only[@]}"; do try "$playtest" "${entry%%|*}" "${entry#*|}"; done
for entry in "${starwake_only[@]}"; do try "$starwake" "${entry%%|*}" "--data-dir $work/data ${entry#*|}"; done

# A scenario that fails is not an option's fault.
printf 'host OnAndroidMsg abc\n' >"$work/message.play"
if output=$("$playtest" "$work/message.play" 2>&1) || ! grep -qF 'the host'"'"'s message "abc" is malformed' <<<"$output"; then
    echo "a malformed host message was not named: $output"
    failures=$((failures + 1))
fi
echo "$((tried - failures)) of $tried refused in plain words"
((failures == 0))
