#!/usr/bin/env bash
# Installs the Debian packages Lumex needs, only those that are missing:
#   scripts/install-deps.sh            what building and running the program need (./run.sh)
#   scripts/install-deps.sh --tests    and the test tools besides (./test.sh)
# The build dependencies here are those of debian/control.
set -euo pipefail

packages=(qt6-base-dev qt6-svg-dev libqt6svg6 fonts-liberation2 cmake ninja-build g++)
# Lumex reads X11 events and asks the X display itself through libxcb.
packages+=(libxcb1-dev)
# On a Wayland desktop without XWayland, Qt's Wayland platform.
packages+=(qt6-wayland)
# Listen: speech-dispatcher's own client library (the voice cancels only its own speech), found
# through pkg-config; the speech server with its Hungarian espeak-ng voice.
packages+=(libspeechd-dev pkgconf speech-dispatcher speech-dispatcher-espeak-ng)

test_packages=(xvfb xauth openbox x11-utils libbenchmark-dev desktop-file-utils appstream)
# The screenshot tour runs once more with faces wider than those of the designs.
test_packages+=(fonts-dejavu-core fonts-urw-base35)
# The install test renders the manual page as lintian does.
test_packages+=(man-db)
# The test that starts the built program lists and closes its windows through the window manager.
test_packages+=(wmctrl)
# The desktop tests click and type through the X server, where the window manager sees it.
test_packages+=(xdotool)
# The tests listen to the accessibility events the windows send, which Qt passes on only while
# its platform accessibility is switched on: a private Qt header.
test_packages+=(qt6-base-private-dev)
# The start-up benchmark runs Lumex and a bare Qt window on one session bus.
test_packages+=(dbus-daemon)
# A Wayland session in the tests: a headless compositor with XWayland.
test_packages+=(weston xwayland)
# The desktops' own routes to a dark look, each taken by the screenshot tour in a process of its
# own: GNOME's (Qt's GTK3 theme plugin with Adwaita dark, drawn by GTK), the adwaita-qt styles,
# and qt6ct with a dark colour scheme.
test_packages+=(qt6-gtk-platformtheme adwaita-qt6 qt6ct)
# A PulseAudio server whose null sink the end-to-end test of Listen records from.
test_packages+=(pulseaudio pulseaudio-utils)
# The Clang build of the tests.
test_packages+=(clang)

case "${1:-}" in
  "") ;;
  --tests) packages+=("${test_packages[@]}") ;;
  *) echo "usage: scripts/install-deps.sh [--tests]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
