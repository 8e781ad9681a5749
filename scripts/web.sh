#!/usr/bin/env bash
# Builds the game for browsers as WebAssembly: installs what is missing, compiles the pinned
# Debian sources of its libraries once (cached outside the clone, keyed by their versions), then
# the page: build/web/page/facedown.html with its .js, .wasm and .data.
# Usage: scripts/web.sh [--serve [PORT] | --test]
#   --serve  then serve the page on the loopback address and print its address
#   --test   then play it in headless Chromium emulating a phone (tests/web/browser_test.mjs);
#            screenshots and figures go to build/web/browser-test/
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
pins="$root/scripts/web/sources.lock"
hashes="$root/scripts/web/sources.sha256"
cache="${FACEDOWN_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/facedown-web}"
page="$root/build/web/page"

serve=0
test=0
port=8765
while (($#)); do
    case "$1" in
    --serve)
        serve=1
        if [[ "${2:-}" =~ ^[0-9]+$ ]]; then
            port="$2"
            shift
        fi
        ;;
    --test) test=1 ;;
    *)
        echo "usage: scripts/web.sh [--serve [PORT] | --test]" >&2
        exit 2
        ;;
    esac
    shift
done

as_root() {
    if [[ "$(id -u)" == 0 ]]; then
        "$@"
    else
        echo "web: needs root for: $*" >&2
        exit 1
    fi
}

install_packages() {
    local wanted=(emscripten chromium dpkg-dev tcl xz-utils python3 optipng)
    command -v node >/dev/null || wanted+=(nodejs)
    command -v npm >/dev/null || wanted+=(npm)
    local missing=()
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    echo "web: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    as_root apt-get update -qq
    as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

pinned() {
    grep -v '^#' "$pins" | grep -v '^$'
}

# Source packages come from the machine's own Debian mirror: a deb-src entry beside the existing
# one (same mirror, same suites) when there is none.
all_pins_known() {
    local name version versions
    while read -r name version; do
        versions="$(apt-cache showsrc "$name" 2>/dev/null || true)"
        grep -qx "Version: $version" <<<"$versions" || return 1
    done < <(pinned)
}

ensure_source_entry() {
    all_pins_known && return 0
    echo "web: adding Debian source entries beside the binary ones"
    as_root python3 "$root/scripts/web/add_source_entry.py"
    as_root apt-get update -qq
    all_pins_known || { echo "web: a pinned source version is not on the mirror" >&2; exit 1; }
}

# Fetches every pinned source package and checks each file against the recorded hashes.
fetch_sources() {
    local dir="$1"
    [[ -f "$dir/.checked" ]] && return 0
    rm -rf "$dir" && mkdir -p "$dir/files"
    local pinned_packages=()
    while read -r name version; do pinned_packages+=("$name=$version"); done < <(pinned)
    (cd "$dir/files" && apt-get source --download-only -qq "${pinned_packages[@]}" >/dev/null)
    local expected got
    expected="$(awk '{print $2}' "$hashes" | sort)"
    got="$(cd "$dir/files" && ls -1 | sort)"
    if [[ "$expected" != "$got" ]] || ! (cd "$dir/files" && sha256sum --quiet -c "$hashes"); then
        echo "web: the fetched sources do not match scripts/web/sources.sha256" >&2
        rm -rf "$dir"
        exit 1
    fi
    for dsc in "$dir"/files/*.dsc; do
        (cd "$dir" && dpkg-source --no-check -x "$dsc" >/dev/null)
    done
    touch "$dir/.checked"
}

deps_key() {
    local compiler
    compiler="$(emcc --version)"
    { cat "$pins" "$hashes" "$root/scripts/web/build_deps.sh"; echo "${compiler%%$'\n'*}"; } |
        sha256sum | cut -c1-16
}

build_deps() {
    local key sources prefix
    key="$(deps_key)"
    sources="$cache/sources-$key"
    prefix="$cache/deps-$key"
    # Built in place (their .pc files name the prefix); the stamp says the prefix is whole.
    if [[ ! -f "$prefix/.complete" ]]; then
        fetch_sources "$sources"
        bash "$root/scripts/web/build_deps.sh" "$sources" "$prefix"
        touch "$prefix/.complete"
        rm -rf "$sources"  # a whole prefix never needs its sources again
    fi
    export FACEDOWN_WEB_DEPS="$prefix"
}

# The pictures and the font subset are drawn by host tools, in the native ci tree (which
# .ci/run's test script has just built; alone, only the two asset targets are built).
host_assets="$root/build/ci/assets"
build_host_assets() {
    if [[ ! -f "$root/build/ci/CMakeCache.txt" ]]; then
        source "$root/scripts/packages.sh"
        ensure_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
        cmake --preset ci >/dev/null
    fi
    cmake --build --preset ci -j "$(nproc)" --target facedown_assets facedown_fonts >/dev/null
}

build_page() {
    # A new library prefix (a pinned version changed) invalidates what configure found.
    local cache="$root/build/web/CMakeCache.txt"
    if [[ -f "$cache" ]] && ! grep -qx "CMAKE_PREFIX_PATH:[A-Z]*=$FACEDOWN_WEB_DEPS" "$cache"; then
        rm -rf "$cache" "$root/build/web/CMakeFiles"
    fi
    cmake --preset web -DFACEDOWN_HOST_ASSETS="$host_assets" >/dev/null
    cmake --build --preset web -j "$(nproc)"
    mkdir -p "$page"
    cp "$root"/build/web/src/app/facedown.{html,js,wasm,data} "$page/"
    echo "web: page in ${page#"$root"/}/facedown.html"
}

# Debian's emscripten finds its JavaScript helpers (acorn) among Debian's node modules.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
# The test's driver comes from npm at the versions of the committed lock file.
run_browser_test() {
    local tests="$root/tests/web"
    local stamp="$tests/node_modules/.installed-lock.json"
    if ! cmp -s "$tests/package-lock.json" "$stamp"; then
        (cd "$tests" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
        cp "$tests/package-lock.json" "$stamp"
    fi
    node "$tests/browser_test.mjs" "$page" "$root/build/web/browser-test"
}

cd "$root"
install_packages
ensure_source_entry
build_deps
build_host_assets
build_page
if ((test)); then
    run_browser_test
fi
if ((serve)); then
    echo "web: serving http://127.0.0.1:$port/facedown.html (Ctrl-C stops)"
    exec python3 -m http.server --bind 127.0.0.1 --directory "$page" "$port"
fi
