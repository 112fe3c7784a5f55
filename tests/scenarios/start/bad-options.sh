#!/usr/bin/env bash
# A bad option, or a file or folder that is not what it should be, gets one plain line and a non-zero exit,
# never a library's own text. Each case: the text the line holds, then the arguments.
set -euo pipefail
playtest=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/folder"
echo '{"hasIAP": tru' >"$work/bad.json"
printf 'wait 0.1\n' >"$work/wait.play"
printf 'host OnAndroidMsg abc\n' >"$work/message.play"

cases=(
    "--data-dir: give a folder|--data-dir '' $work/wait.play"
    "--assets: give a folder|--assets '' $work/wait.play"
    "--seed: must be a whole number|--seed -1 $work/wait.play"
    "--seed: must be a whole number|--seed 18446744073709551616 $work/wait.play"
    "--seed: must be a whole number|--seed abc $work/wait.play"
    "--size must be WIDTHxHEIGHT|--size 0x0 $work/wait.play"
    "--size must be WIDTHxHEIGHT|--size wide $work/wait.play"
    "--lang: xx not in|--lang xx $work/wait.play"
    "--host $work/folder: the file cannot be read|--host $work/folder $work/wait.play"
    "--host $work/bad.json: malformed JSON|--host $work/bad.json $work/wait.play"
    "\"yesterday\" is not a date|--now yesterday $work/wait.play"
    "/tmp is not the game's assets folder|--assets /tmp $work/wait.play"
    "OnAndroidMsg: the host's message \"abc\" is malformed|$work/message.play"
)

failures=0
for entry in "${cases[@]}"; do
    expected=${entry%%|*}
    arguments=${entry#*|}
    if output=$(eval "\"$playtest\" $arguments" 2>&1); then
        echo "passed: $arguments"
        failures=$((failures + 1))
    elif ! grep -qF -- "$expected" <<<"$output" || grep -qiE "basic_filebuf|filesystem error|directory.iterator|stoi|Could not convert" <<<"$output"; then
        echo "with $arguments, expected \"$expected\" in plain words, got: $output"
        failures=$((failures + 1))
    fi
done
echo "$((${#cases[@]} - failures)) passed, $failures failed"
((failures == 0))
