#!/usr/bin/env bash
# Installs the Debian packages Lumex needs to build, run and test, only those that are missing.
set -euo pipefail

packages=(qt6-base-dev qt6-svg-dev libqt6svg6 fonts-liberation2 xvfb xauth openbox x11-utils cmake ninja-build g++ libbenchmark-dev
          desktop-file-utils appstream dpkg-dev file)
# The screenshot tour runs once more with faces wider than those of the designs.
packages+=(fonts-dejavu-core fonts-urw-base35)
# The install test renders the manual page as lintian does.
packages+=(man-db)
# The test that starts the built program lists and closes its windows through the window manager.
packages+=(wmctrl)
# The desktop tests click and type through the X server, where the window manager sees it.
packages+=(xdotool)
# The tests listen to the accessibility events the windows send, which Qt passes on only while
# its platform accessibility is switched on: a private Qt header.
packages+=(qt6-base-private-dev)
# A message box comes back when the learner clicks a window it blocks: read from X11's own events.
packages+=(libxcb1-dev)
# The start-up benchmark runs Lumex and a bare Qt window on one session bus.
packages+=(dbus-daemon)
# A Wayland session in the tests: a headless compositor with XWayland, and Qt's Wayland platform.
packages+=(weston xwayland qt6-wayland)
# The desktops' own routes to a dark look, each taken by the screenshot tour in a process of its
# own: GNOME's (Qt's GTK3 theme plugin with Adwaita dark, drawn by GTK), the adwaita-qt styles,
# and qt6ct with a dark colour scheme.
packages+=(qt6-gtk-platformtheme adwaita-qt6 qt6ct)
# Listen: speech-dispatcher's own client library (the voice cancels only its own speech), the
# speech server with its Hungarian espeak-ng voice, and a PulseAudio server whose null sink the
# end-to-end tests of Listen record from.
packages+=(libspeechd-dev pkgconf speech-dispatcher speech-dispatcher-espeak-ng
           pulseaudio pulseaudio-utils)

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
