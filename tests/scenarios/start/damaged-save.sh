#!/usr/bin/env bash
# A local save that cannot be read: without a better copy a new game begins, the player is told, and the
# damaged text is kept beside the new save; with a cloud copy that can be read, that copy takes its place.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

echo '[1, 2]' >"$folder/damaged.json"
python3 -c 'import json; save = json.load(open("tests/scenarios/saves/middle.json")); save["warCount"] = 4;
save["items"]["1"] = 77; print(json.dumps(save))' >"$folder/cloud.json"

echo "without a cloud copy a new game begins, the player hears why, and the damaged save is kept"
"$playtest" --data-dir "$folder/alone" --save "$folder/damaged.json" - <<'END'
until state Login
wait 1
tap UI_Login/Screen/Actions
until widget Btn_Ok 10
expect text "Your save could not be read, so a new game begins."
expect state Login
tap Btn_Ok
until state Stage
expect save /warCount 0
expect save /items/1 500
END
python3 -c 'import sqlite3, sys
rows = sqlite3.connect(sys.argv[1]).execute("select value from settings where key = ?", ("PlayerData_Backup_local",))
sys.exit(0 if rows.fetchall() else "the damaged save was not kept")' "$folder/alone/settings.db"
"$playtest" --data-dir "$folder/alone" - <<'END'
login
expect no-text "Your save could not be read"
END

echo "a save with a count below zero: the dialog names the part that was put right, in both languages"
python3 -c 'import json; save = json.load(open("tests/scenarios/saves/middle.json")); save["warCount"] = -5;
print(json.dumps(save))' >"$folder/negative.json"
for lang in "en|Records: play time" "zh|记录：游戏时长"; do
    "$playtest" --lang "${lang%%|*}" --save "$folder/negative.json" - <<END
until state Login
wait 1
tap UI_Login/Screen/Actions
until widget Btn_Ok 10
expect text "${lang#*|}"
review damaged-save
tap Btn_Ok
expect no-widget Btn_Ok
END
done

echo "a cloud copy that can be read takes its place"
"$playtest" --data-dir "$folder/cloud" --save "$folder/damaged.json" --cloud "$folder/cloud.json" - <<'END'
login
expect state MainMenu
expect save /items/1 77
expect save /warCount 4
END
