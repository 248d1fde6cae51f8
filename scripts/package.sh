#!/usr/bin/env bash
# Builds the release program and makes a Debian package of it (cpack -G DEB) in build/package/.
# Install it with: sudo apt-get install ./build/package/lumex_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target lumex
mkdir -p build/package
cpack -G DEB --config build/release/CPackConfig.cmake -B build/package
rm -rf build/package/_CPack_Packages
ls build/package/*.deb
