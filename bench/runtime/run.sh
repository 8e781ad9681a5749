#!/usr/bin/env bash
# Measures the runtime in a release build (build/runtime-bench) beside floor programs run in the
# same session, in turns with the game, and prints one line per figure:
#   figure: NAME value V floor F ratio R goal G
# R is V / F (for start-up, the median of the runs' own ratios) and must be at most G. Figures with an absolute goal have floor 1 (their unit), so
# R is V itself. Exits 1 when any ratio misses its goal.
#   --cores N   run everything on N pinned cores, the software renderer with N threads (default 5)
#   --rounds N  turns of floor and game for the frame times (default 5)
#   --spread-driver-threads  the frame programs give each of the software renderer's threads a
#               core of its own (see driver_threads.h); by default the system places them
# Needs a display; runs itself under Xvfb when there is none.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cores=5
rounds=5
spread=()
while [[ $# -gt 0 ]]; do
    case "$1" in
        --cores) cores="$2"; shift 2 ;;
        --rounds) rounds="$2"; shift 2 ;;
        --spread-driver-threads) spread=(--spread-driver-threads); shift ;;
        *) echo "usage: $0 [--cores N] [--rounds N] [--spread-driver-threads]" >&2; exit 2 ;;
    esac
done
if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1280x24" "$0" --cores "$cores" --rounds "$rounds" \
        "${spread[@]}"
fi
build="$root/build/runtime-bench"
cmake --preset release -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)" --target startup_floor startup_game frame_floor frame_phases \
    idle_cpu room1_frame_bench facedown facedown_assets >/dev/null
bin="$build/bench/runtime"
data="$(mktemp -d)"
figures="$data/figures"
trap 'rm -rf "$data"' EXIT

# The last cores of the machine, away from whatever the system schedules on the first ones
# (counted by the system, not by nproc, which a build environment may cap).
last=$(($(getconf _NPROCESSORS_ONLN) - 1))
first=$((last - cores + 1))
((first >= 0)) || { echo "run.sh: only $(nproc) cores" >&2; exit 2; }
export LP_NUM_THREADS="$cores"
pinned() { taskset -c "$first-$last" "$@"; }
echo "== $cores pinned cores ($first-$last), LP_NUM_THREADS=$cores, $rounds rounds"

median() { sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
figure() {  # NAME VALUE FLOOR GOAL [RATIO, when not VALUE / FLOOR]
    awk -v n="$1" -v v="$2" -v f="$3" -v g="$4" -v given="${5:-}" 'BEGIN {
        r = given != "" ? given : v / f
        printf "figure: %s value %.4g floor %.4g ratio %.3g goal %g%s\n", n, v, f, r, g, (r <= g ? "" : "  MISSED")
    }' | tee -a "$figures"
}

# Time from launch to the first frame shown, as the program reports it.
first_frame_ms() {
    FACEDOWN_LAUNCH_NS=$(date +%s%N) pinned "$@" 2>/dev/null | awk '/first frame after/ {print $4}'
}

echo "== start-up to the first menu frame (15 runs of each, in turns, alternating which goes first)"
pinned "$bin/startup_game" "$data" >/dev/null 2>&1  # the first run creates the settings file
# The program run second in a pair starts about 10% faster, whichever it is (what the first left
# in the caches), so the order alternates.
for round in $(seq 15); do
    if ((round % 2)); then
        clear=$(first_frame_ms "$bin/startup_floor")
        game=$(first_frame_ms "$bin/startup_game" "$data")
    else
        game=$(first_frame_ms "$bin/startup_game" "$data")
        clear=$(first_frame_ms "$bin/startup_floor")
    fi
    echo "$clear $game"
done >"$data/startup"
clear=$(cut -d' ' -f1 "$data/startup" | median)
game=$(cut -d' ' -f2 "$data/startup" | median)
ratio=$(awk '{print $2 / $1}' "$data/startup" | median)
start_goal=$( ((cores <= 2)) && echo 1.5 || echo 1.3)
echo "bare SDL2 + GLES clearing one frame: median ${clear} ms; the median of the 15 runs' ratios ${ratio}"
# Each game run is set beside the floor run just before it; the median of those ratios is
# steadier than the ratio of the two medians on a busy machine.
figure startup_ms "$game" "$clear" "$start_goal" "$ratio"

echo "== frame time at 540x1170, floor and game in turns"
for round in $(seq "$rounds"); do
    pinned "$bin/frame_floor" --frames "${spread[@]}" 2>"$data/floor_frames$round" |
        awk '/floor frame/ {print $4, $7}' >>"$data/floor"
    pinned "$bin/frame_phases" --frames "${spread[@]}" 2>"$data/phase_frames$round" |
        tee "$data/phases$round" | awk '/^phase/ {sub(":", "", $2); print $2, $4, $7}' >>"$data/frames"
done
cat "$data/phases1" | grep -v '^phase'
# Every round draws the same pictures, frame for frame, so each frame's time is taken as its
# median over the rounds: a spell in which the machine runs the program at half speed (they
# last a few frames and come at any time) then moves a frame only when it strikes most rounds
# at that frame, while a frame that costs more for what it draws costs more in every round.
# Prints "NAME I MS" for each frame of each stretch.
frame_medians() {
    awk '$1 == "frame" {print $2, $3, $4}' "$@" | sort -k1,1 -k2,2n -k3,3g | awk '
        {key = $1 " " $2}
        key != last && last != "" {print last, v[int((n + 1) / 2)]; n = 0}
        {last = key; v[++n] = $3}
        END {if (n) print last, v[int((n + 1) / 2)]}'
}
# "MEDIAN P99 FRAME" of one stretch's frame medians, the percentiles taken as frame_samples.h
# takes them, FRAME the one at the p99.
summary() {
    awk -v p="$1" '$1 == p {print $3, $2}' "$2" | sort -g | awk '{v[NR] = $1; at[NR] = $2} END {
        p = int(0.99 * (NR - 1) + 0.5) + 1
        print v[int(0.5 * (NR - 1) + 0.5) + 1], v[p], at[p]
    }'
}
frame_medians "$data"/floor_frames* >"$data/floor_medians"
frame_medians "$data"/phase_frames* >"$data/phase_medians"
read -r floor floor_p99 _ <<<"$(summary floor "$data/floor_medians")"
# Not a figure: how far the machine alone spreads a frame that does almost nothing, beside which
# the phases' p99s can be read; and the same taken in each round, which a single slow spell sets.
echo "one-textured-quad floor: the median of its frames' medians over $rounds runs" \
    "${floor} ms; their p99 ${floor_p99} ms," \
    "$(awk -v p="$floor_p99" -v f="$floor" 'BEGIN {printf "%.2f", p / f}') times their median;" \
    "the median of the rounds' own p99s $(cut -d' ' -f2 "$data/floor" | median) ms"
for phase in $(awk '{print $1}' "$data/frames" | awk '!seen[$0]++'); do
    # Not figures: the frame that makes the phase's new pictures and copies, and the p99 as each
    # round alone gives it.
    first=$(cat "$data"/phases* | awk -v p="phase $phase:" 'index($0, p) == 1 {print $(NF - 1)}' | median)
    round_p99=$(awk -v p="$phase" '$1 == p {print $3}' "$data/frames" | median)
    read -r med p99 at <<<"$(summary "$phase" "$data/phase_medians")"
    echo "$phase: its first frame ${first} ms (the median of the rounds'); its p99 is frame $at;" \
        "the median of the rounds' own p99s ${round_p99} ms"
    figure "frame_median_$phase" "$med" "$floor" 4
    figure "frame_p99_$phase" "$p99" "$med" 1.5
done
# The median of the rounds' peaks: one run's peak moves by 2-4 MB from the next (what the driver
# holds from each frame depends on how far its threads were behind).
peak=$(cat "$data"/phases* | awk '/^peak memory: room1/ {print $7}' | median)
# About 135 MB before the interface programs were split; not to grow.
figure peak_memory_room1_mb "$peak" 135 1

echo "== engine time per frame at the coin toss, no window"
engine_us=$(pinned "$bin/room1_frame_bench" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true 2>/dev/null | awk '/Room1CoinToss_median/ {print $2}')
figure engine_ms_coin_toss "$(awk -v u="$engine_us" 'BEGIN {print u / 1000}')" 1 0.1

echo "== idle processor time, 10 s untouched"
pinned "$bin/idle_cpu" 2>/dev/null | grep idle
idle_line=$(pinned "$bin/idle_cpu" room1 2>/dev/null | grep idle)
echo "$idle_line"
idle=$(awk '{sub("%", "", $3); print $3}' <<<"$idle_line")
figure idle_percent_room1 "$idle" 1 0.1

if [[ -d "$root/build/ci" ]]; then
    online=$(getconf _NPROCESSORS_ONLN)
    echo "== the test suite (build/ci as it stands), wall time on all $online cores"
    start=$(date +%s%N)
    (cd "$root" && ctest --preset ci -j "$online" >/dev/null 2>&1) || echo "(some tests failed)"
    figure test_suite_seconds "$(awk -v s="$start" -v e="$(date +%s%N)" 'BEGIN {print (e - s) / 1e9}')" 1 5
fi

echo "== program and assets size"
stripped="$data/facedown"
strip -o "$stripped" "$build/src/app/facedown"
program=$(stat -c %s "$stripped")
generated=$(du -sb "$build/assets" | cut -f1)
committed=$(du -sbc "$root/assets/sounds" "$root/assets/rosters" | tail -1 | cut -f1)
awk -v p="$program" -v g="$generated" -v c="$committed" 'BEGIN {
    mb = 1024 * 1024
    printf "program (stripped) %.1f MB, generated assets %.1f MB, committed assets %.1f MB\n",
        p / mb, g / mb, c / mb
}'

missed=$(grep -c MISSED "$figures" || true)
echo "== $missed of $(wc -l <"$figures") figures missed their goal"
((missed == 0))
