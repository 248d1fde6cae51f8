#!/usr/bin/env bash
# Configures the project with one of its build dependencies out of CMake's reach and checks that
# configuring stops with one line naming the Debian packages to install.
# Usage: tst_missing_package.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source=$1
work=$2

fail() { echo "FAIL: $*" >&2; exit 1; }

check() {
  local hidden=$1 packages=$2
  rm -rf "$work"
  if output=$(cmake -S "$source" -B "$work" -DCMAKE_DISABLE_FIND_PACKAGE_$hidden=ON 2>&1); then
    fail "configuring without $hidden succeeded"
  fi
  local lines
  lines=$(grep -c "apt-get install" <<<"$output" || true)
  [ "$lines" -eq 1 ] || fail "without $hidden, $lines lines name packages to install: $output"
  grep -qx " *Lumex needs .*: apt-get install $packages" <<<"$output" \
    || fail "without $hidden, no line asks for $packages: $output"
  echo "without $hidden: $(grep "apt-get install" <<<"$output" | sed 's/^ *//')"
}

check Qt6Svg qt6-svg-dev
check Qt6TextToSpeech "qt6-speech-dev qt6-declarative-dev"
check Qt6Widgets qt6-base-dev
rm -rf "$work"
