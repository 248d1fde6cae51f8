#!/usr/bin/env bash
# Runs the built tests on one platform with the sanitizer options of the test build:
#   scripts/run-tests.sh offscreen [ctest arguments...]
#   scripts/run-tests.sh xcb [ctest arguments...]
# xcb starts its own X server (xvfb-run) with the openbox window manager, as on a learner's
# desktop. The ctest arguments select tests, for instance `-R tst_desktop` or `-L shots`.
# LUMEX_PRESET=nox11 runs the tests of the build without X11 in place of the test preset's.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${LUMEX_PRESET:-test}

platform=${1:-}
shift || true

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

case "$platform" in
  offscreen)
    QT_QPA_PLATFORM=offscreen exec ctest --preset "$preset" "$@"
    ;;
  xcb)
    QT_QPA_PLATFORM=xcb exec xvfb-run -a -s "-screen 0 1280x1024x24" \
      scripts/with-window-manager.sh ctest --preset "$preset" "$@"
    ;;
  *)
    echo "usage: scripts/run-tests.sh offscreen|xcb [ctest arguments...]" >&2
    exit 2
    ;;
esac
