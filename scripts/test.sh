#!/usr/bin/env bash
# Usage: test.sh [PRESET] [CTEST OPTION...]
# Builds everything and runs every test. The preset is "release" unless another is named.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=release
if [[ $# -gt 0 && $1 != -* ]]; then
    preset=$1
    shift
fi
scripts/build.sh "$preset"
ctest --preset "$preset" --parallel "$(nproc)" --no-tests=error "$@"
