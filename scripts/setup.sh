#!/usr/bin/env bash
# Installs what is missing, then configures and builds one preset (or only the targets named).
# Usage: scripts/setup.sh [preset [target...]]   (default: release, every target)
set -euo pipefail

preset="${1:-release}"
shift || true
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/packages.sh"
ensure_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
# The debug and clang presets build with clang; libFuzzer comes with its runtime libraries.
if [[ "$preset" == debug || "$preset" == clang ]]; then
    ensure_packages "${CLANG_PACKAGES[@]}"
fi

cd "$root"
if [[ ! -f "build/$preset/CMakeCache.txt" ]]; then
    cmake --preset "$preset" >/dev/null
fi
if (($# > 0)); then
    cmake --build --preset "$preset" -j "$(nproc)" --target "$@"
else
    cmake --build --preset "$preset" -j "$(nproc)"
fi
