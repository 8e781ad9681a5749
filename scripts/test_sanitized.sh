#!/usr/bin/env bash
# Builds the debug preset (AddressSanitizer and UBSan, halting on the first error) and runs the
# whole suite under it, then a soak of a few hundred matches.
# Usage: scripts/test_sanitized.sh [MATCHES]   (default: 200)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
matches="${1:-200}"
"$root/scripts/setup.sh" debug
cd "$root"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
# As tests/CMakeLists.txt says: the leak check at exit otherwise dies now and then.
export ASAN_OPTIONS="intercept_tls_get_addr=0"
if [[ -z "${DISPLAY:-}" ]] && command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x1280x24" ctest --preset debug
else
    ctest --preset debug
fi
build/debug/src/tools/soak/facedown-soak --matches "$matches" --seed 1
