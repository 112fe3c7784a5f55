# Shared by ./run and ./check, which source it from the project's root.

# Without this ccache refuses sources that use a precompiled header.
export CCACHE_SLOPPINESS=pch_defines,time_macros

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install what tools/packages.txt lists yourself." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(grep -v '^#' tools/packages.txt); do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTIONS]
configure() {
    [ -f "$1/build.ninja" ] || cmake -S . -B "$1" -G Ninja --log-level=WARNING "${@:2}"
}
