#!/usr/bin/env bash
# Builds the release program and makes a Debian package of it (cpack -G DEB) in build/package/,
# then checks the package with lintian.
# Install it with: sudo apt-get install ./build/package/lumex_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target lumex lumex_documents
mkdir -p build/package
rm -f build/package/*.deb
cpack -G DEB --config build/release/CPackConfig.cmake -B build/package
rm -rf build/package/_CPack_Packages
deb=$(ls build/package/*.deb)
echo "$deb"

# A Debian maintainer's first check of a package; an error fails the script.
if ! command -v lintian >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends lintian
fi
lintian --fail-on error "$deb"
