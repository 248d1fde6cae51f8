#!/usr/bin/env bash
# Runs a command on the current X display under the openbox window manager, as on a learner's
# desktop: windows get frames, are stacked and take the focus. Tests that need a window manager
# know it is there from LUMEX_WINDOW_MANAGER.
set -euo pipefail

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true; wait "$wm" 2>/dev/null || true' EXIT

# The window manager is ready once it has announced itself on the root window: within a second
# on a quiet machine, many seconds on a busy one.
for _ in $(seq 600); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    break
  fi
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "openbox did not start" >&2; exit 1; }

LUMEX_WINDOW_MANAGER=openbox "$@"
