#!/usr/bin/env bash
# Builds the game and starts it with the given arguments.
set -euo pipefail
root=$(dirname "$0")/..

"$root/scripts/build.sh" release gonflo
exec "$root/build/release/gonflo" "$@"
