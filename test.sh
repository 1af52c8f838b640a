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
log=$(mktemp)
trap 'rm -f "$log"' EXIT
ctest --preset "$preset" -j "$jobs" --output-log "$log" && exit 0
# Under the sanitizers the leak checker's own tracer can crash as a test process exits ("Tracer
# caught signal", "LeakSanitizer has encountered a fatal error"): that is no finding of the
# test's. When every failure is such a crash, the failed tests run once more, with the leak
# checker off (the tracer crashes the same way for the same build) and the address and
# behaviour checks on; a leak report or any other failure fails at once.
failed=$(grep -oE '[0-9]+ tests failed out of' "$log" | grep -oE '^[0-9]+' || echo 0)
crashed=$(grep -c 'LeakSanitizer has encountered a fatal error' "$log" || true)
if [[ $preset == sanitize && $failed -gt 0 && $crashed -eq $failed ]] &&
    ! grep -qE 'ERROR: (LeakSanitizer: detected|AddressSanitizer)|runtime error:' "$log"; then
    echo "test.sh: $failed test(s) hit the leak checker's tracer crash; running them again without it" >&2
    LSAN_OPTIONS=detect_leaks=0 ctest --preset "$preset" -j "$jobs" --rerun-failed
else
    exit 1
fi
