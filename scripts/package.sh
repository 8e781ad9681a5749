#!/usr/bin/env bash
# Builds the game in the release preset and packs it as a .deb in build/release.
# Usage: scripts/package.sh   (prints the package's path)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/packages.sh"
# dpkg-shlibdeps, which turns the libraries the program links into the package's dependencies.
ensure_packages "${GAME_PACKAGES[@]}" dpkg-dev

cd "$root"
if [[ ! -f build/release/CMakeCache.txt ]]; then
    cmake --preset release >/dev/null
fi
cmake --build --preset release --target facedown -j "$(nproc)" >/dev/null
cd build/release
rm -f facedown_*.deb
cpack >cpack.log 2>&1 || { cat cpack.log >&2; exit 1; }
ls "$PWD"/facedown_*.deb
