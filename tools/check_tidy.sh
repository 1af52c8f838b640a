#!/usr/bin/env bash
# Fails when clang-tidy, with the checks of .clang-tidy, warns about any first-party source file.
#   tools/check_tidy.sh                 every file the release build compiles
#   tools/check_tidy.sh src/fight       only files whose path matches one of these
# JOBS sets how many files are read at once (3 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release
[[ -f $build/compile_commands.json ]] || cmake --preset release >/dev/null

# The tests share a precompiled header that GCC made; clang refuses its .gch file. Passing the
# header to the front end directly makes clang read it as text instead of looking for the .gch.
# -Wshadow=local is GCC's only; clang knows it by another name.
database=$(mktemp -d)
trap 'rm -rf "$database"' EXIT
python3 - "$build/compile_commands.json" "$database/compile_commands.json" <<'EOF'
import json, re, sys
own = re.compile(r"/(src|tools|tests|benchmarks)/")
entries = [e for e in json.load(open(sys.argv[1])) if own.search(e["file"]) and "/build/" not in e["file"]]
for e in entries:
    e["command"] = re.sub(r"-include (\S*cmake_pch\.hxx)\b", r"-Xclang -include -Xclang \1", e["command"])
json.dump(entries, open(sys.argv[2], "w"))
EOF

tidy=$(command -v clang-tidy-14 || command -v clang-tidy)
runner=$(command -v run-clang-tidy-14 || command -v run-clang-tidy)
output=$(mktemp)
trap 'rm -rf "$database" "$output"' EXIT
status=0
"$runner" -clang-tidy-binary "$tidy" -p "$database" -j "${JOBS:-3}" -quiet \
    -extra-arg=-Wno-unknown-warning-option "$@" >"$output" 2>&1 || status=$?
# The runner always asks for colour; the findings are matched without it.
sed -i 's/\x1b\[[0-9;]*m//g' "$output"
# A header's finding is printed once for every file that includes it.
findings=$(grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' "$output" | sort -u || true)
if [[ -n $findings || $status -ne 0 ]]; then
    grep -vE '^(\S*clang-tidy\S* |[0-9]+ warnings? (and [0-9]+ errors? )?generated\.|Suppressed [0-9]+ warnings)' "$output" >&2 || true
    echo "clang-tidy: $(grep -c . <<<"$findings") distinct findings" >&2
    exit 1
fi
