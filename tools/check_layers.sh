#!/usr/bin/env bash
# Fails when a folder of src/ includes from one that comes after it.
set -euo pipefail
cd "$(dirname "$0")/../src"

later=(framework data driver platform 'combat|weapons' stage ui_battle ui_menu flow devtools app)
current=engine
status=0
while [ ${#later[@]} -gt 0 ]; do
    forbidden=$(IFS='|'; echo "${later[*]}")
    if grep -rnsE "#include \"($forbidden)/" ${current//|/ } | grep .; then status=1; fi
    current=${later[0]}
    later=("${later[@]:1}")
done
[ $status -eq 0 ] || echo "These includes go against the order of the folders." >&2
exit $status
