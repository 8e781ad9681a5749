#!/usr/bin/env bash
# Installs what the game needs, builds only the game and its pictures, and launches it. Extra
# arguments go to the game. The build shows one progress line; a failure shows its errors in
# full. The tests and benchmarks are not built (scripts/test.sh builds those).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/packages.sh"
ensure_packages "${GAME_PACKAGES[@]}"

build="$root/build/play"
log="$build/build.log"

# show_errors: everything the build said except its progress and bookkeeping lines.
show_errors() {
    [[ ! -t 2 ]] || printf '\r\033[K' >&2
    grep -vE '^\[ *[0-9]+%\] |^(Scanning|Consolidate)' "$log" >&2 || true
    echo "play: the build failed; the whole log is in $log" >&2
    exit 1
}

# progress: reads the build's output into the log and keeps one line up to date on a terminal.
progress() {
    local line shown=0
    while IFS= read -r line; do
        printf '%s\n' "$line" >>"$log"
        if [[ $line =~ ^\[\ *([0-9]+)%\]\ (Building|Linking|Generating|Drawing) && -t 2 ]]; then
            printf '\rplay: building the game %3d%%' "${BASH_REMATCH[1]}" >&2
            shown=1
        fi
    done
    ((shown == 0)) || printf '\r\033[K' >&2
}

cd "$root"
mkdir -p "$build"
: >"$log"
if [[ ! -f "$build/CMakeCache.txt" ]]; then
    [[ ! -t 2 ]] || printf 'play: configuring the build' >&2
    cmake --preset play >>"$log" 2>&1 || show_errors
    [[ ! -t 2 ]] || printf '\r\033[K' >&2
fi
cmake --build --preset play --target facedown -j "$(nproc)" 2>&1 | progress || show_errors
exec "$build/src/app/facedown" "$@"
