#!/usr/bin/env bash
# Installs the .deb with dpkg on a clean Debian system (a minimal debootstrap chroot, with no
# source or build tree in it) and runs the installed game there: --version, then a
# --screenshot of the menu through a virtual display of the host. Needs root. The first run
# downloads a minimal system (kept in build/clean-root for the next runs), so this is a script
# to run before a release rather than part of the test suite.
# Usage: scripts/check_deb.sh [PACKAGE.deb]   (default: builds one with scripts/package.sh)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/packages.sh"
[[ "$(id -u)" == 0 ]] || { echo "check_deb: needs root (chroot)" >&2; exit 1; }
ensure_packages debootstrap xvfb
deb="$(realpath "${1:-$("$root/scripts/package.sh")}")"
suite="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
base="$root/build/clean-root/$suite"
display=":$((100 + RANDOM % 100))"

if [[ ! -f "$base/.complete" ]]; then
    echo "check_deb: making a minimal $suite system in $base (once)"
    rm -rf "$base"
    debootstrap --variant=minbase "$suite" "$base" http://deb.debian.org/debian >/dev/null
    touch "$base/.complete"
fi

system="$(mktemp -d)"
xvfb_pid=
cleanup() {
    [[ -z "$xvfb_pid" ]] || kill "$xvfb_pid" 2>/dev/null || true
    for m in tmp/.X11-unix dev/pts dev proc; do
        umount "$system/$m" 2>/dev/null || true
    done
    rm -rf --one-file-system "$system"
}
trap cleanup EXIT
cp -a "$base/." "$system/"
cp /etc/resolv.conf "$system/etc/resolv.conf"
mount -t proc proc "$system/proc"
mount --bind /dev "$system/dev"
mount --bind /dev/pts "$system/dev/pts"
mkdir -p "$system/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$system/tmp/.X11-unix"
cp "$deb" "$system/root/"
in_system() { chroot "$system" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }

echo "check_deb: dpkg -i $(basename "$deb"), then apt-get -f install for its dependencies"
in_system dpkg -i "/root/$(basename "$deb")" >/dev/null 2>&1 || true
in_system apt-get update -qq
in_system env DEBIAN_FRONTEND=noninteractive apt-get -f install -y -qq --no-install-recommends \
    >/dev/null
in_system dpkg-query -W facedown
in_system test -s /usr/share/doc/facedown/copyright || { echo "check_deb: no copyright file" >&2; exit 1; }

in_system facedown --version
Xvfb "$display" -screen 0 1280x1280x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
    [[ -S "/tmp/.X11-unix/X${display#:}" ]] && break
    sleep 0.1  # the display's socket appears once Xvfb is up
done
in_system env DISPLAY="$display" facedown --size 540x1170 --screenshot /root/menu.png --after 1
cp "$system/root/menu.png" "$root/build/clean-root/menu.png"
echo "check_deb: ok; the installed game's menu is build/clean-root/menu.png"
