#!/usr/bin/env bash
# Runs the generators of tables and pictures that need only Python's standard library on a copy of tools/ and
# assets/, and fails when what they make differs from the files in assets/. The tree itself is not written.
set -euo pipefail
root=$(readlink -f "$(dirname "$(readlink -f "$0")")/..")
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$root/tools" "$root/assets" "$copy/"

# Survival's waves borrow the missions' fleets, so the wave tables come first.
for generator in wave_tables survival_tables skill_tables battle_mounts make_icons make_kit_art; do
    python3 -B "$copy/tools/$generator.py" >/dev/null
done

cd "$root"
if ! diff -r --brief assets "$copy/assets"; then
    echo "These files differ from what tools/ makes of them: run the generator, or change it instead." >&2
    exit 1
fi
