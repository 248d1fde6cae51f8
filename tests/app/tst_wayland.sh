#!/usr/bin/env bash
# Lumex in a Wayland session, on a headless weston with XWayland and a runtime folder of its own.
# With an X display there and no QT_QPA_PLATFORM, the built program runs through XWayland: its
# chooser appears on that display. With no X display at all, tst_wayland runs Lumex on Qt's wayland
# platform. The platform and display that the test run itself uses are ignored.
# Usage: tst_wayland.sh LUMEX_EXECUTABLE TST_WAYLAND_EXECUTABLE
set -euo pipefail
lumex=$1
session_test=$2
chooser_title='  Lumex!  ---  6. lecke'

fail() { echo "FAIL: $*" >&2; exit 1; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=lumex-test-$$
weston_pid=
lumex_pid=

# Asks a process to end, waits for it, and kills it if it lingers; with "group", also what is left
# of its process group (weston's session: XWayland and weston's helpers, which weston itself ends).
stop() {
  local pid=$1 targets=("$1")
  [ "${2:-}" = group ] && targets+=("-$1")
  kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL -- "${targets[@]}" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
cleanup() {
  [ -z "$lumex_pid" ] || stop "$lumex_pid"
  [ -z "$weston_pid" ] || stop "$weston_pid" group
  rm -rf "$runtime"
}
trap cleanup EXIT
trap "exit 1" INT TERM HUP

# XWayland's sockets go in /tmp/.X11-unix, which a desktop session's start-up makes (systemd's
# tmpfiles) and which is not there on a machine where no X server has run yet.
if [ ! -d /tmp/.X11-unix ]; then
  mkdir -p /tmp/.X11-unix
  chmod 1777 /tmp/.X11-unix
fi

# A session of its own, so that weston and everything it launches end together.
XDG_RUNTIME_DIR=$runtime setsid weston --backend=headless-backend.so --xwayland \
  --socket="$socket" --log="$runtime/weston.log" &
weston_pid=$!

# XWayland listens at once and starts on its first client.
display=
for _ in $(seq 200); do
  display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/weston.log" 2>/dev/null || true)
  [ -n "$display" ] && [ -S "$runtime/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
[ -n "$display" ] || { cat "$runtime/weston.log" >&2; fail "weston started no XWayland"; }
echo "weston on $socket, XWayland on $display"

# A Wayland session with an X display, as GNOME and Plasma offer.
env -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$socket" DISPLAY="$display" XDG_SESSION_TYPE=wayland \
  XDG_RUNTIME_DIR="$runtime" "$lumex" &
lumex_pid=$!
# Start-up under the sanitizers is slow on a busy machine; the splash itself lasts 800 ms.
shown=
deadline=$((SECONDS + 20))
while [ "$SECONDS" -lt "$deadline" ]; do
  if timeout 5 xwininfo -display "$display" -root -tree 2>/dev/null | grep -qF "\"$chooser_title\""; then
    shown=yes
    break
  fi
  kill -0 "$lumex_pid" 2>/dev/null || fail "lumex ended before its chooser showed on $display"
  sleep 0.1
done
[ -n "$shown" ] || fail "no window \"$chooser_title\" on the XWayland display $display"
echo "the chooser shows on $display"
stop "$lumex_pid"
lumex_pid=

# Starts the built program with the given environment and waits for its first window to be on
# screen; then it must outlive the splash, which gives way to the chooser after 800 ms.
run_until_past_the_splash() {
  local out=$runtime/lumex-$1.out
  shift
  env "$@" LUMEX_REPORT_FIRST_SHOWN=1 XDG_RUNTIME_DIR="$runtime" "$lumex" >"$out" 2>&1 &
  lumex_pid=$!
  local deadline=$((SECONDS + 20))
  until grep -q '^first-shown ' "$out"; do
    kill -0 "$lumex_pid" 2>/dev/null || { cat "$out" >&2; fail "lumex ended before it showed a window"; }
    [ "$SECONDS" -lt "$deadline" ] || fail "lumex showed no window"
    sleep 0.1
  done
  sleep 2
  kill -0 "$lumex_pid" 2>/dev/null || { cat "$out" >&2; fail "lumex ended after its splash"; }
}

# A platform named in QT_QPA_PLATFORM wins over the X display: Lumex shows on Wayland, and no
# window of it comes to the XWayland display.
run_until_past_the_splash named-wayland QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" \
  DISPLAY="$display" XDG_SESSION_TYPE=wayland
if timeout 5 xwininfo -display "$display" -root -tree 2>/dev/null | grep -qF "\"$chooser_title\""; then
  fail "QT_QPA_PLATFORM=wayland was not kept: the chooser shows on $display"
fi
stop "$lumex_pid"
lumex_pid=
echo "an explicit QT_QPA_PLATFORM wins"

# No X display and no platform named: the built program starts on Wayland.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:fast_unwind_on_malloc=0" \
  run_until_past_the_splash no-x -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$socket" \
  XDG_SESSION_TYPE=wayland
stop "$lumex_pid"
lumex_pid=
echo "without X, lumex starts on Wayland"

# No X display at all: Qt's wayland platform, driven as a learner does up to "&End". Qt's
# libraries have no frame pointers; only the slow unwinder reaches the frames of Qt's Wayland
# platform and Mesa that tests/lsan.supp names.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:fast_unwind_on_malloc=0" \
  env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" XDG_SESSION_TYPE=wayland \
  XDG_RUNTIME_DIR="$runtime" timeout -k 5 50 "$session_test" || fail "tst_wayland on Wayland alone"
