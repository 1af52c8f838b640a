#!/bin/sh
# Plays tools/screens/every_screen.play once for each language, from a new save each time.
# Run from the source tree after building lab: tools/screens/every_screen.sh [LANGUAGE...]
# The frames land in build/screens/LANGUAGE/400x711/ and build/screens/LANGUAGE/1080x1920/.
set -eu
cd "$(dirname "$0")/../.."
lab=build/release/lab
[ $# -gt 0 ] || set -- English Chinese Chinese2
for language in "$@"; do
    for size in 400x711 1080x1920; do mkdir -p "build/screens/$language/$size"; done
    save=$(mktemp -d)
    sed "s/@LANGUAGE@/$language/g" tools/screens/every_screen.play |
        "$lab" play - --game --seed 3 --date 2027-01-04T10:00 --save "$save/save.db"
    rm -rf "$save"
done
