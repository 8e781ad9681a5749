#!/usr/bin/env bash
# Measures the runtime in a release build (build/runtime-bench) and prints the figures that
# docs/runtime.md records: start-up to the first frame beside a bare SDL2 + GLES program, engine
# time per room1 frame without a window, frame time and draw calls in the window beside a
# one-quad floor, idle processor time of the menu, peak memory, and program plus assets size.
# Needs a display; runs itself under Xvfb when there is none.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1280x24" "$0" "$@"
fi
build="$root/build/runtime-bench"
cmake --preset release -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)" --target startup_floor startup_game frame_floor frame_phases \
    idle_cpu room1_frame_bench facedown facedown_assets >/dev/null
bin="$build/bench/runtime"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

# Time from launch to the first frame shown, as the program reports it (closing down afterwards
# is not counted).
first_frame_ms() {
    FACEDOWN_LAUNCH_NS=$(date +%s%N) "$@" 2>/dev/null | awk '/first frame after/ {print $4}'
}

echo "== start-up to the first rendered frame (15 runs of each, taken in turns)"
"$bin/startup_game" "$data" >/dev/null 2>&1  # the first run creates the settings file
for _ in $(seq 15); do
    echo "$(first_frame_ms "$bin/startup_floor") $(first_frame_ms "$bin/startup_floor" --quad)" \
        "$(first_frame_ms "$bin/startup_game" "$data")"
done | awk '{clear[NR] = $1; quad[NR] = $2; game[NR] = $3; by_clear[NR] = $3 / $1; by_quad[NR] = $3 / $2}
    function median(a, n,   i, j, t) {
        for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) {t = a[i]; a[i] = a[j]; a[j] = t}
        return a[int((n + 1) / 2)]
    }
    END {
        printf "bare SDL2 + GLES, cleared frame: %.1f ms; one textured quad: %.1f ms; game: %.1f ms\n",
            median(clear, NR), median(quad, NR), median(game, NR)
        printf "median ratio of the runs: %.2f beside the cleared frame, %.2f beside the quad\n",
            median(by_clear, NR), median(by_quad, NR)
    }'

echo "== engine time per room1 frame, no window (during the opening glide)"
"$bin/room1_frame_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    2>/dev/null | grep -E "Room1Frame_(median|mean)"

echo "== frame time in the window at 540x1170"
"$bin/frame_floor"
"$bin/frame_phases" 2>/dev/null

echo "== idle processor time of the menu"
"$bin/idle_cpu" 2>/dev/null

echo "== program and assets size"
stripped="$data/facedown"
strip -o "$stripped" "$build/src/app/facedown"
program=$(stat -c %s "$stripped")
generated=$(du -sb "$build/assets" | cut -f1)
committed=$(du -sbc "$root/assets/sounds" "$root/assets/rosters" | tail -1 | cut -f1)
fonts=$(du -sbc "$build/assets/fonts/"*.otf | tail -1 | cut -f1)
awk -v p="$program" -v g="$generated" -v c="$committed" -v f="$fonts" 'BEGIN {
    mb = 1024 * 1024
    printf "program (stripped) %.1f MB, generated assets %.1f MB (fonts %.2f MB), ", p / mb, g / mb, f / mb
    printf "committed assets %.1f MB, total %.1f MB\n", c / mb, (p + g + c) / mb
}'
