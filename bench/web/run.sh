#!/usr/bin/env bash
# Prints the web build's figures beside their floors (docs/web.md records them): the download
# compressed as a web server sends it, page open to the menu's first frame beside the native
# program's start-up to its first frame, frame time in the browser beside the native window's at
# the same size and phase (each frame drawn and finished, on both sides), and how many settings
# writes survive a reload. Run it alone on the machine: both sides draw on every core.
# Builds the page (scripts/web.sh) and the native benchmarks (build/runtime-bench) first.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1280x24" "$0" "$@"
fi
page="$root/build/web/page"
"$root/scripts/web.sh" --test >/dev/null
build="$root/build/runtime-bench"
cmake --preset release -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)" --target startup_game frame_phases facedown_assets >/dev/null
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

median() { sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

gzip_bytes=0
for f in facedown.wasm facedown.js facedown.data facedown.html; do
    gzip_bytes=$((gzip_bytes + $(gzip -9 -c "$page/$f" | wc -c)))
done
raw_bytes=$(cat "$page"/facedown.{wasm,js,data,html} | wc -c)

"$build/bench/runtime/startup_game" "$data" >/dev/null 2>&1  # the first run creates the file
native_start=$(for _ in 1 2 3 4 5; do
    FACEDOWN_LAUNCH_NS=$(date +%s%N) "$build/bench/runtime/startup_game" "$data" 2>/dev/null |
        awk '/first frame after/ {print $4}'
done | median)
native_frame=$("$build/bench/runtime/frame_phases" 2>/dev/null | awk '/^phase glide:/ {print $4}')

web=$(node "$root/bench/web/figures.mjs" "$page")
field() { sed -E "s/.*\"$1\":([0-9.]+).*/\\1/" <<<"$web"; }

awk -v gz="$gzip_bytes" -v raw="$raw_bytes" -v ns="$native_start" -v ws="$(field open_to_first_frame_ms)" \
    -v nf="$native_frame" -v wf="$(field frame_ms_swiftshader)" -v wl="$(field frame_ms_llvmpipe)" \
    -v step="$(field step_ms_swiftshader)" -v is="$(field shown_interval_ms_swiftshader)" \
    -v il="$(field shown_interval_ms_llvmpipe)" \
    -v kept="$(field writes_kept)" -v tried="$(field writes_tried)" 'BEGIN {
    printf "%-60s %12s %14s\n", "figure", "measured", "floor"
    printf "%-60s %9.2f MB %11s MB\n", "download, gzip -9 (wasm + js + data + html)", gz / 1e6, "<= 5.00"
    printf "%-60s %9.2f MB\n", "  the same uncompressed", raw / 1e6
    printf "%-60s %9.0f ms %14s\n", "page open to the menu'"'"'s first frame (median of 5)", ws,
        sprintf("<= %.0f ms", 2 * ns)
    printf "%-60s %9.0f ms\n", "  native start-up to its first frame (median of 5)", ns
    printf "%-60s %9.1f ms %14s\n", "frame time, room1 glide at 540x1170 (median)", wf,
        sprintf("<= %.1f ms", 2 * nf)
    printf "%-60s %9.1f ms\n", "  native window, same size and phase, llvmpipe (median)", nf
    printf "%-60s %9.1f ms\n", "  of which the game'"'"'s step in WebAssembly (median)", step
    printf "%-60s %9.1f ms\n", "  the same page on llvmpipe through ANGLE (median)", wl
    printf "%-60s %9.1f ms\n", "  displayed frame interval uncapped, SwiftShader (median)", is
    printf "%-60s %9.1f ms\n", "  displayed frame interval uncapped, llvmpipe (median)", il
    printf "%-60s %12s %14s\n", "settings writes that survive a reload", kept "/" tried, tried "/" tried
}'
