#!/usr/bin/env bash
# Installs what is missing, then configures and builds one preset.
# Usage: scripts/setup.sh [preset]   (default: release)
set -euo pipefail

preset="${1:-release}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(
    g++ cmake make pkg-config
    libsqlite3-dev nlohmann-json3-dev libglm-dev libstb-dev
    libsdl2-dev libsdl2-mixer-dev libbullet-dev libfreetype-dev libgles-dev libegl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-noto-cjk fonttools python3-fonttools
    xvfb xauth desktop-file-utils appstream
)
# The fuzz and clang presets build with clang; libFuzzer comes with its runtime libraries.
if [[ "$preset" == fuzz || "$preset" == clang ]]; then
    packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    if [[ "$(id -u)" == 0 ]]; then
        echo "setup: installing ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    else
        echo "setup: missing packages; run this once, then try again:"
        echo "  sudo apt-get install -y ${missing[*]}"
        exit 1
    fi
fi

cd "$root"
if [[ ! -f "build/$preset/CMakeCache.txt" ]]; then
    cmake --preset "$preset" >/dev/null
fi
cmake --build --preset "$preset" -j "$(nproc)"
