#!/usr/bin/env bash
# Runs a command as a desktop session starts a program: on the display the session gives it, in the
# environment the desktop sets (given to this script by the test). Qt's offscreen platform has no
# display, which a desktop's theme plugin needs (GTK opens it), so there the run is skipped.
if [ "${QT_QPA_PLATFORM:-}" = offscreen ]; then
  echo "skipped: a desktop's route needs a display, and the offscreen platform has none"
  exit 77
fi
exec "$@"
