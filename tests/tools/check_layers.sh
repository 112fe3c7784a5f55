#!/bin/bash
# check_layers.sh ROOT: the layering check on a small tree of its own, with includes that hide where they
# land, and with the order of the layers taken from CMakeLists.txt.
set -euo pipefail
root=$(readlink -f "$1")
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

put() {  # put FILE [LINE...]
    mkdir -p "$(dirname "$tree/$1")"
    printf '%s\n' "#pragma once" "${@:2}" >"$tree/$1"
}

cp "$root/CMakeLists.txt" "$tree/"
put src/engine/core/Clock.h
put src/framework/util/Timer.h '#include "engine/core/Clock.h"'
put src/combat/units/Ship.h '#include <framework/util/Timer.h>' '#include "../../weapons/Gun.h"'
put src/weapons/Gun.h '#include "combat/units/Ship.h"'
put src/flow/State.h
put src/ui_menu/shell/Menu.h
# A quoted include is looked for beside its file first, so this one stays inside combat.
put src/combat/units/flow/State.h
put src/combat/units/Fleet.cpp '#include "flow/State.h"'

check() {  # check EXPECTED WHAT: runs the check on the tree
    local status=0
    "$root/tools/check_layers.sh" "$tree" >"$tree/out" 2>&1 || status=$?
    if [[ $1 == pass && $status -ne 0 ]] || [[ $1 == fail && $status -eq 0 ]]; then
        echo "expected the check to $1 $2, but it said:"
        cat "$tree/out"
        exit 1
    fi
}

check pass "on includes that keep to the order"

put src/combat/units/Escort.cpp '#include "../../flow/State.h"'
check fail "on a combat file that climbs into flow"
grep -q 'src/combat/units/Escort.cpp:2: .*from combat into flow' "$tree/out" || { cat "$tree/out"; exit 1; }

# With flow's line moved above combat's, the same include keeps to the order.
grep -v '^add_layer(flow)' "$root/CMakeLists.txt" | sed 's/^add_layer(combat /add_layer(flow)\n&/' \
    >"$tree/CMakeLists.txt"
check pass "once CMakeLists.txt puts flow before combat"
cp "$root/CMakeLists.txt" "$tree/"
rm "$tree/src/combat/units/Escort.cpp"

put src/framework/util/Menus.h '#include <ui_menu/shell/Menu.h>'
check fail "on a framework file that names ui_menu in angle brackets"
grep -q 'src/framework/util/Menus.h:2: .*from framework into ui_menu' "$tree/out" || { cat "$tree/out"; exit 1; }
rm "$tree/src/framework/util/Menus.h"

put src/tools_of_mine/Thing.h
check fail "on a folder that is no layer"
echo "the layering check holds"
