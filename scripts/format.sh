#!/usr/bin/env bash
# Formats every C++ file. With --check it changes nothing, and fails if a file would change.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find src tools tests benchmarks \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 64 -P "$(nproc)" clang-format "${mode[@]}"
