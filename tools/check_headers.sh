#!/usr/bin/env bash
# Fails when a header does not compile on its own.
set -euo pipefail
cd "$(dirname "$0")/.."
flags=(-std=c++20 -fsyntax-only -Wall -Wextra -Werror -Isrc
       $(pkg-config --cflags bullet) -I/usr/include/recastnavigation)
mapfile -t headers < <(tools/source_files.sh 'src/*.h')
# Several minutes on a cold machine, with nothing else to show meanwhile.
echo "Compiling each of ${#headers[@]} headers on its own..." >&2
printf '%s\n' "${headers[@]}" |
    xargs -P "$(nproc)" -I{} sh -c 'h=$1; shift; echo "#include \"${h#src/}\"" | c++ "$@" -x c++ - -o /dev/null || { echo "$h does not compile alone" >&2; exit 255; }' sh {} "${flags[@]}"
