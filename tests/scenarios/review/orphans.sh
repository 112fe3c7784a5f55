#!/usr/bin/env bash
# The review refuses a mission card whose last line holds one short word, or a Chinese character or two, on its
# own, and passes the cards as they are written.
set -euo pipefail
playtest=$(realpath "$1")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$(dirname "$0")/.."

review() {
    "$playtest" --seed 1 --lang "$1" --save saves/rich.json "${@:2}" - <<'END'
login
tab Tab_Mission
review mission-card
END
}

cp -r ../../assets "$folder/assets"
cr=$'\r'
sed -E "s/^(KEY_Mission[0-9]+_Desc,,)[^$cr]*/\1边境哨站遭敌军袭击，击沉敌方的战列舰。,Raiders have hit the border post. Sink them all./" \
    ../../assets/Language/Stages.csv >"$folder/assets/Language/Stages.csv"
for lang in en zh; do
    if log=$(review "$lang" --assets "$folder/assets" 2>&1); then
        echo "the $lang card with an orphan passed"
        exit 1
    fi
    grep -q "Desc: .* alone on a line" <<<"$log" || { echo "no orphan named in: $log"; exit 1; }
    review "$lang" >/dev/null
done
