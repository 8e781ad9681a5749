#!/usr/bin/env bash
# Installs the build into a fresh prefix and runs the installed program from another folder:
# it must find every asset in its own share folder, say where it looked when the asset folder
# is missing, and install desktop files that validate.
# Usage: installed_copy_test.sh BUILD_DIR
set -euo pipefail
build=$1
source="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
cd "$work"
game=(env -u FACEDOWN_ASSET_DIR prefix/bin/facedown --data-dir "$work/data")

version="$("${game[@]}" --version)"
[[ $version =~ ^facedown\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$version'"

log="$("${game[@]}" --headless 3 2>&1)" || fail "headless run failed: $log"
if grep "assets: " <<<"$log"; then fail "the installed copy misses assets"; fi

if log="$(FACEDOWN_ASSET_DIR="$work/nowhere" prefix/bin/facedown --headless 1 2>&1)"; then
    fail "a missing asset folder was not an error"
fi
grep -q "$work/nowhere" <<<"$log" || fail "the missing folder is not named: $log"

# The window draws the menu with the installed font and pictures.
if [[ -n "${DISPLAY:-}" ]]; then
    log="$("${game[@]}" --size 270x585 --screenshot shot.png 2>&1)" || fail "screenshot: $log"
    [[ -s shot.png ]] || fail "no screenshot written"
    if grep -E "assets: |text: no font" <<<"$log"; then fail "the window misses assets"; fi
fi

desktop-file-validate prefix/share/applications/facedown.desktop
appstreamcli validate --no-net --pedantic prefix/share/metainfo/*.metainfo.xml >/dev/null ||
    appstreamcli validate --no-net --pedantic prefix/share/metainfo/*.metainfo.xml
for size in 16 24 32 48 64 128 256 512; do
    [[ -s prefix/share/icons/hicolor/${size}x$size/apps/facedown.png ]] || fail "no $size px icon"
done
for licence in LICENSE OFL.txt; do
    [[ -s prefix/share/doc/facedown/$licence ]] || fail "no $licence"
done
# Debian's own Python, where its python3-debian package is.
/usr/bin/python3 "$source/tests/app/check_copyright.py" prefix "$source" ||
    fail "the copyright file does not match the licences"
echo "installed copy: ok"
