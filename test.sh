#!/usr/bin/env bash
# Installs what is missing, builds the test preset (AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs every test twice: on the offscreen platform, then on a real X server under xvfb-run with
# the openbox window manager, as on a learner's desktop. Then builds Lumex once more without X11 (as
# on Wayland alone, Windows or macOS) and once with Clang (the compiler of macOS and of clang-tidy),
# and runs each of those builds' tests on the offscreen platform.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh --tests
cmake --preset test
cmake --build --preset test

echo "== Tests on the offscreen platform"
scripts/run-tests.sh offscreen

echo "== Tests on the xcb platform (Xvfb with openbox)"
scripts/run-tests.sh xcb

echo "== Tests of the build without X11, on the offscreen platform"
before_nox11=$SECONDS
cmake --preset nox11
cmake --build --preset nox11
LUMEX_PRESET=nox11 scripts/run-tests.sh offscreen
nox11_seconds=$((SECONDS - before_nox11))

echo "== Tests of the Clang build, on the offscreen platform"
before_clang=$SECONDS
cmake --preset clang
cmake --build --preset clang
LUMEX_PRESET=clang scripts/run-tests.sh offscreen
echo "== All passes green in $SECONDS s, of which $nox11_seconds s for the build without X11 and its tests, $((SECONDS - before_clang)) s for the Clang build and its tests"
