#!/usr/bin/env bash
# Installs what is missing, builds the test preset (AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs every test twice: on the offscreen platform, then on a real X server under xvfb-run with
# the openbox window manager, as on a learner's desktop.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
cmake --preset test
cmake --build --preset test

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

echo "== Tests on the offscreen platform"
QT_QPA_PLATFORM=offscreen ctest --preset test

echo "== Tests on the xcb platform (Xvfb with openbox)"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
  scripts/with-window-manager.sh ctest --preset test
