#!/usr/bin/env bash
# Lists the project's files matching the given patterns (e.g. '*.h'): those git knows of in a
# checkout, else every such file below src, tests, benchmarks and tools.
set -euo pipefail
cd "$(dirname "$0")/.."
if command -v git >/dev/null 2>&1 && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -co --exclude-standard -- "$@"
else
    args=()
    for pattern in "$@"; do args+=(${args:+-o} -path "./$pattern"); done
    find ./src ./tests ./benchmarks ./tools -type f \( "${args[@]}" \) | sed 's|^\./||'
fi
