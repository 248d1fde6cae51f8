#!/usr/bin/env bash
# Installs what is missing, builds the test preset (AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs every test twice: on the offscreen platform, then on a real X server under xvfb-run with
# the openbox window manager, as on a learner's desktop.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
cmake --preset test
cmake --build --preset test

echo "== Tests on the offscreen platform"
scripts/run-tests.sh offscreen

echo "== Tests on the xcb platform (Xvfb with openbox)"
scripts/run-tests.sh xcb
