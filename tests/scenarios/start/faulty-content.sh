#!/usr/bin/env bash
# The content check names each faulty file, also those that no template refers to.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

mkdir -p "$folder/P" "$folder/Cfg/waves"
echo '{"ClipPlayer": {"tracks": [{"property": "Image.colour"}]}}' >"$folder/P/BadClip.json"
echo '{"sead": 1}' >"$folder/BadSky.sky.json"
echo '{"parts": [{"box": [1, 1, 1], "miror": true}]}' >"$folder/BadPart.mesh.json"
sed -E 's/^(MusicResName,)[^,]*/\1Silence/' assets/Cfg/waves/mission-3.csv >"$folder/Cfg/waves/mission-3.csv"

if log=$("$1" --check-content --add-assets "$folder" 2>&1); then
    echo "the check passed"
    exit 1
fi
for name in BadClip BadSky BadPart mission-3; do
    grep -q "$name" <<<"$log" || { echo "$name was not named in: $log"; exit 1; }
done
