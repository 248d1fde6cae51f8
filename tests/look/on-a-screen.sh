#!/usr/bin/env bash
# Runs a command on a screen of one size, as on a laptop or a large monitor:
#   tests/look/on-a-screen.sh WIDTHxHEIGHT COMMAND...
# On Qt's offscreen platform, an offscreen screen of that size; on X, an X server of its own with
# one screen of that size, under the openbox window manager.
set -euo pipefail
size=$1
shift
if [ "${QT_QPA_PLATFORM:-}" = offscreen ]; then
  config=$(mktemp --suffix .json)
  trap 'rm -f "$config"' EXIT
  printf '{"screens":[{"name":"screen","x":0,"y":0,"width":%d,"height":%d,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]}\n' \
    "${size%x*}" "${size#*x}" >"$config"
  status=0
  QT_QPA_PLATFORM="offscreen:configfile=$config" "$@" || status=$?
  exit "$status"
fi
exec xvfb-run -a -s "-screen 0 ${size}x24" "$(dirname "$0")/../../scripts/with-window-manager.sh" "$@"
