#!/usr/bin/env bash
# Installs what is missing, builds and launches the game. Extra arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" release
exec "$root/build/release/src/app/facedown" "$@"
