#!/usr/bin/env bash
# Times the release build of Lumex from launch to its first shown window and reads its peak
# memory, beside a bare Qt window program, in the same run: the two alternate, and the medians
# are compared. Both run on one X server with openbox and on one session bus, as on a desktop;
# without a bus every launch would start a D-Bus daemon of its own.
#
#     bench/startup.sh [RUNS]        (default 21 runs of each; build the release preset first)
#
# Peak memory is read twice: when the first window shows, and over the whole run; each program is
# ended 1.5 s after its first window shows, so Lumex's whole run includes the splash giving way to
# the chooser.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-21}
build=build/release
for program in "$build/src/lumex" "$build/bench/bare_window" "$build/bench/startup_probe"; do
  [ -x "$program" ] || { echo "No $program: build the release preset first." >&2; exit 1; }
done
command -v dbus-run-session >/dev/null || { echo "dbus-run-session is missing: scripts/install-deps.sh installs it." >&2; exit 1; }

if [ -z "${LUMEX_STARTUP_SESSION:-}" ]; then
  exec env LUMEX_STARTUP_SESSION=1 xvfb-run -a -s "-screen 0 1280x1024x24" \
    scripts/with-window-manager.sh dbus-run-session -- "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb LUMEX_REPORT_FIRST_SHOWN=1
settle_ms=1500
results=$(mktemp)
trap 'rm -f "$results"' EXIT

measure() { # name program
  local line
  line=$("$build/bench/startup_probe" "$settle_ms" "$2")
  echo "$1 $line" | sed 's/startup_ms=//; s/shown_peak_kib=//; s/peak_kib=//' >>"$results"
}

# One launch of each first, unmeasured: the file system cache then holds both.
"$build/bench/startup_probe" 0 "$build/bench/bare_window" >/dev/null
"$build/bench/startup_probe" 0 "$build/src/lumex" >/dev/null

for run in $(seq "$runs"); do
  if [ $((run % 2)) -eq 1 ]; then
    measure bare "$build/bench/bare_window"
    measure lumex "$build/src/lumex"
  else
    measure lumex "$build/src/lumex"
    measure bare "$build/bench/bare_window"
  fi
done

median() { # name column
  awk -v name="$1" -v column="$2" '$1 == name { print $column }' "$results" | sort -n |
    awk '{ values[NR] = $1 } END { print (NR % 2) ? values[(NR + 1) / 2] : (values[NR / 2] + values[NR / 2 + 1]) / 2 }'
}

bare_ms=$(median bare 2); lumex_ms=$(median lumex 2)
bare_shown=$(median bare 3); lumex_shown=$(median lumex 3)
bare_kib=$(median bare 4); lumex_kib=$(median lumex 4)
awk -v runs="$runs" -v bms="$bare_ms" -v lms="$lumex_ms" -v bs="$bare_shown" -v ls="$lumex_shown" \
    -v bk="$bare_kib" -v lk="$lumex_kib" 'BEGIN {
  printf "Medians of %d alternating runs each (xcb, openbox, one session bus)\n", runs
  printf "%-16s %14s %24s %22s\n", "", "start-up (ms)", "peak memory, shown (MiB)", "peak memory, run (MiB)"
  printf "%-16s %14.1f %24.1f %22.1f\n", "bare Qt window", bms, bs / 1024, bk / 1024
  printf "%-16s %14.1f %24.1f %22.1f\n", "lumex", lms, ls / 1024, lk / 1024
  printf "%-16s %13.2fx %23.2fx %21.2fx\n", "ratio", lms / bms, ls / bs, lk / bk
}'
