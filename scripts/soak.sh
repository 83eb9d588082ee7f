#!/usr/bin/env bash
# Usage: soak.sh [SEED...]
# The long form of the soak tests: ten game minutes for each shipped cohort, from a new and an advanced save, under the
# sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."

(($# > 0)) || set -- 1 2 3
status=0
for seed in "$@"; do
    GONFLO_SOAK_SEED=$seed GONFLO_SOAK_SECONDS=600 scripts/test.sh sanitize --tests-regex Soak || status=1
done
exit $status
