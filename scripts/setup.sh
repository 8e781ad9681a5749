#!/usr/bin/env bash
# Installs what is missing, then configures and builds one preset.
# Usage: scripts/setup.sh [preset]   (default: release)
set -euo pipefail

preset="${1:-release}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/packages.sh"
ensure_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
# The fuzz and clang presets build with clang; libFuzzer comes with its runtime libraries.
if [[ "$preset" == fuzz || "$preset" == clang ]]; then
    ensure_packages "${CLANG_PACKAGES[@]}"
fi

cd "$root"
if [[ ! -f "build/$preset/CMakeCache.txt" ]]; then
    cmake --preset "$preset" >/dev/null
fi
cmake --build --preset "$preset" -j "$(nproc)"
