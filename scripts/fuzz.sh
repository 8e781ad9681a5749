#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UBSan) and runs each from its
# committed seed corpus for a fixed time, all at once, from a fixed random seed. New inputs go to
# build/fuzz/found/, never into the committed corpus; a crash leaves its input in
# build/fuzz/artifacts/ and fails the run.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]   (default: 20 seconds, every target)
# A longer hunt on one target: scripts/fuzz.sh 3600 roster_loader
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-20}"
shift || true
"$root/scripts/setup.sh" fuzz
cd "$root"
targets=("$@")
if ((${#targets[@]} == 0)); then
    targets=(date_parser roster_loader launch_options host_reports driver_commands)
fi
mkdir -p build/fuzz/artifacts
pids=()
for t in "${targets[@]}"; do
    mkdir -p "build/fuzz/found/$t"
    ASAN_OPTIONS=detect_leaks=1 "build/fuzz/fuzz/${t}_fuzz" -max_total_time="$seconds" \
        -seed=1 -timeout=10 -rss_limit_mb=1024 -print_final_stats=1 \
        -artifact_prefix="build/fuzz/artifacts/$t-" \
        "build/fuzz/found/$t" "fuzz/corpus/$t" >"build/fuzz/$t.log" 2>&1 &
    pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
    t="${targets[$i]}"
    if wait "${pids[$i]}"; then
        echo "fuzz: $t: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "build/fuzz/$t.log" | grep -o '[0-9]*$') runs, no fault"
    else
        echo "fuzz: $t FAILED; see build/fuzz/$t.log and build/fuzz/artifacts/"
        tail -30 "build/fuzz/$t.log"
        failed=1
    fi
done
exit "$failed"
