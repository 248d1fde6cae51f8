#!/usr/bin/env bash
# Builds the Debian package of Lumex from its source package (debian/) with Debian's build flags,
# in a copy of the working tree under build/package/, and checks it as a Debian maintainer does:
# lintian, pedantic, with no error and no warning, and hardening-check on the program.
# Install it with: sudo apt-get install ./build/package/lumex_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
tools=()
command -v dpkg-buildpackage >/dev/null || tools+=(dpkg-dev)
command -v lintian >/dev/null || tools+=(lintian)
command -v hardening-check >/dev/null || tools+=(devscripts)
if [ ${#tools[@]} -gt 0 ]; then
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
    --no-install-recommends "${tools[@]}"
fi
# The Build-Depends of debian/control.
if ! dpkg-checkbuilddeps 2>/dev/null; then
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 build-dep -y -qq ./
fi

# dpkg-buildpackage leaves the packages beside the source tree: the tree is copied (the files git
# knows, changed or not) into build/package/, where they land.
version=$(dpkg-parsechangelog -S Version)
out=build/package
rm -rf "$out"
mkdir -p "$out/lumex"
git ls-files -z --cached --others --exclude-standard \
  | while IFS= read -r -d '' file; do [ ! -e "$file" ] || printf '%s\0' "$file"; done \
  | xargs -0 cp --parents -t "$out/lumex"
(cd "$out/lumex" && dpkg-buildpackage -us -uc -b)

arch=$(dpkg --print-architecture)
deb=$out/lumex_${version}_${arch}.deb
changes=$out/lumex_${version}_${arch}.changes
echo "== lintian --pedantic $changes"
lintian --pedantic --fail-on error,warning "$changes"
echo "== hardening-check lumex"
dpkg-deb -x "$deb" "$out/contents"
checks=()
# Control-flow protection marks a program only where every object linked into it is marked, and
# the C library's start files of Debian 12 are not: no program of Debian 12 is (hardening-check
# /bin/ls), so it is checked from Debian 13 on.
if dpkg --compare-versions "$(dpkg-query -W -f='${Version}' libc6-dev)" lt 2.37; then
  checks+=(--nocfprotection)
fi
hardening-check "${checks[@]}" "$out/contents/usr/bin/lumex" \
  "$out/contents/usr/lib/lumex/speech/liblumex_speech.so"
echo "$deb"
