#!/usr/bin/env bash
# Installs what is missing, builds, and runs every check: formatting, layering, headers that
# compile alone, and the tests.
#   ./test.sh            the release preset
#   ./test.sh sanitize   with AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}
jobs=${JOBS:-$(nproc)}

tools/setup.sh
tools/check_format.sh
python3 tools/check_layers.py
python3 tools/check_art.py
tools/check_headers.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
"build/$preset/lab" check
ctest --preset "$preset" -j "$jobs"
