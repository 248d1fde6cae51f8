#!/usr/bin/env bash
# Configures the project with one of its build dependencies out of CMake's reach and checks that
# configuring stops with one line naming the Debian packages to install.
# Usage: tst_missing_package.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source=$1
work=$2

fail() { echo "FAIL: $*" >&2; exit 1; }

# check HIDDEN PACKAGES [ENVIRONMENT...]: configures with the CMake package HIDDEN disabled, or,
# where ENVIRONMENT is given, with that environment hiding it.
check() {
  local hidden=$1 packages=$2
  shift 2
  local hide=(-DCMAKE_DISABLE_FIND_PACKAGE_$hidden=ON)
  [ $# -eq 0 ] || hide=()
  rm -rf "$work"
  if output=$(env "$@" cmake -S "$source" -B "$work" "${hide[@]}" 2>&1); then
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
# pkg-config finds no modules at all, as where libspeechd-dev is missing.
check speech-dispatcher "libspeechd-dev pkgconf" PKG_CONFIG_LIBDIR=/nonexistent PKG_CONFIG_PATH=
check Qt6Widgets qt6-base-dev
rm -rf "$work"
