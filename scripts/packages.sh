# Sourced by the scripts: the Debian packages the project needs, and a check that installs the
# missing ones (as root) or prints the line that would.

# What the game needs to build and run.
GAME_PACKAGES=(
    g++ cmake make pkg-config
    libsqlite3-dev nlohmann-json3-dev libglm-dev libstb-dev
    libsdl2-dev libsdl2-mixer-dev libbullet-dev libfreetype-dev libgles-dev libegl-dev
    libtheora-dev libogg-dev
    fonts-noto-cjk fonttools python3-fonttools
)
# What the tests, benchmarks and the desktop-file checks add.
TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth desktop-file-utils appstream clang-format python3-debian
)
# What the clang and fuzz presets add.
CLANG_PACKAGES=(clang libclang-rt-14-dev)

# ensure_packages NAME...: installs whichever of the packages is missing.
ensure_packages() {
    local missing=() name status
    local -A installed=()
    # One query for all of them: this runs before every build, so it must be quick. Packages
    # dpkg has never heard of are left out of its answer.
    while IFS=' ' read -r name status; do
        [[ $status == installed ]] && installed[$name]=1
    done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "$@" 2>/dev/null || true)
    for name in "$@"; do
        [[ -n ${installed[$name]:-} ]] || missing+=("$name")
    done
    ((${#missing[@]})) || return 0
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
}
