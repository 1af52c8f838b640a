#!/usr/bin/env bash
# Fails when a source file differs from what clang-format would make of it.
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format)
tools/source_files.sh '*.h' '*.cpp' | xargs -r "$format" --dry-run --Werror
