#!/usr/bin/env bash
# The review refuses a text that runs into another text, into a button beside it or under a tag drawn over it,
# and a button over a bar; it passes the same pieces laid apart, a badge on a button's corner and texts that a
# plate hides.
# Usage: overlaps.sh PLAYTEST
set -euo pipefail
playtest=$1
here=$(dirname "$0")
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

review() {
    printf 'until state Login\nopen only UI/Test/%s\nreview %s\n' "$1" "$1" |
        "$playtest" --add-assets "$here/overlaps" - 2>"$errors"
}

if review Overlapping; then
    echo "the review passed texts that overlap" >&2
    exit 1
fi
for fault in 'Note "A note that runs under a button" overlaps Overlapping/Btn_Go' \
    'Heading "Flagship Main Gun" runs under Overlapping/Tag' 'Overlapping/Btn_Tip overlaps Overlapping/Bar'; do
    grep -qF "$fault" "$errors" || { echo "the review did not say: $fault" >&2; cat "$errors" >&2; exit 1; }
done

review Apart || { cat "$errors" >&2; exit 1; }
