#!/usr/bin/env bash
# Installs what is missing, builds the release program (nothing else) and starts Lumex.
set -euo pipefail
cd "$(dirname "$0")"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Lumex needs a graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  exit 1
fi

scripts/install-deps.sh
# The benchmarks, which the release preset builds for developers, are not the program's.
cmake --preset release -DLUMEX_BENCHMARKS=OFF >/dev/null
cmake --build --preset release --target lumex
exec build/release/src/lumex
