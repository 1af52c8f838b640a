#!/usr/bin/env bash
# Fails when a header does not compile on its own.
set -euo pipefail
cd "$(dirname "$0")/.."
flags=(-std=c++20 -fsyntax-only -Wall -Wextra -Werror -Isrc
       $(pkg-config --cflags bullet) -I/usr/include/recastnavigation)
tools/source_files.sh 'src/*.h' |
    xargs -P "$(nproc)" -I{} sh -c 'h=$1; shift; echo "#include \"${h#src/}\"" | c++ "$@" -x c++ - -o /dev/null || { echo "$h does not compile alone" >&2; exit 255; }' sh {} "${flags[@]}"
