#!/usr/bin/env bash
# Hear Lumex as a blind learner hears it: runs Lumex under the Orca screen reader on a private X
# server, plays a scenario of key presses and prints what Orca speaks, one utterance per line.
# Nothing plays through a sound card: the utterances are read from Orca's debug file. Use it to
# check what a change to the accessible names, descriptions or events of a window makes Orca say.
#
#   scripts/listen-orca.sh [--steps] [--words] [--braille] [--debug-file FILE] LUMEX_EXECUTABLE SCENARIO_FILE
#
#   --steps            print each scenario line, as "> LINE", before what Orca said after it
#   --words            after the utterances, the words heard after each Return step and their mean,
#                      counting each mark that Orca reads aloud at its default punctuation level
#                      (: ; / - ( ) and the like) as a word
#   --braille          print Orca's braille line, as "braille: LINE", among the utterances
#   --debug-file FILE  keep Orca's whole debug file there (events, focus, speech) for a closer look
#
# The scenario file holds one step per line:
#   alt+1              a key or key combination in xdotool's names (Return, Tab, shift+Tab,
#                      semicolon, apostrophe, alt+s, ...); several space-separated keys on one
#                      line are pressed one after the other
#   sleep 2.5          wait that many seconds
#   answer             type the right answer to the word or sentence on show in 1a, 1b, 3a, 3b
#                      or 4 (read through AT-SPI, looked up in tests/drills/*_items.tsv), as
#                      the learner types it on an English keyboard, without pressing Return
#   answer nostop      the same in 4 without the sentence's last mark (a warning follows)
#   # a comment        blank lines and comments are skipped
# Lumex's splash lasts 800 ms; the script waits until the chooser has the focus before the first
# step and pauses LISTEN_ORCA_PAUSE seconds (default 1) after every key line, so Orca can speak.
# Example, exercise 1a started and one letter typed:
#   printf 'alt+1\nalt+s\nk\n' > /tmp/s.txt
#   scripts/listen-orca.sh build/release/src/lumex /tmp/s.txt
#
# Everything runs in a private Xvfb (xvfb-run -a) with openbox, a private D-Bus session
# (dbus-run-session) with its own AT-SPI bus, and a private HOME, so Orca starts with its
# defaults and asks nothing, and the desktop's own settings and screen reader are left alone.
# Every process the script started is ended when it finishes, also after Ctrl+C.
# The lines include Orca's key echo ("left alt", "return", "semicolon"): what the learner hears.
# Lumex gets the caller's environment otherwise. Orca 43 refuses to start while another Orca of
# the same user runs (the desktop's too), so the script stops there with a message; runs of the
# script wait for each other.
# Missing Debian packages (orca, at-spi2-core, dbus, xvfb, openbox, xdotool) are installed with
# apt-get, with sudo when not root.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
self="$here/$(basename "${BASH_SOURCE[0]}")"

# ---------------------------------------------------------------------------------------------
# Inside the private X server and session bus: start the AT-SPI bus, openbox, Orca and Lumex,
# play the scenario, and end them again.
if [ "${1:-}" = "--inside" ]; then
  shift
  lumex=$1 scenario=$2 debug_file=$3 steps_file=$4
  pause=${LISTEN_ORCA_PAUSE:-1}
  pids=()
  stop_all() {
    local pid
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
      pid=${pids[i]}
      kill "$pid" 2>/dev/null || true
      for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      kill -KILL "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    done
  }
  trap stop_all EXIT
  trap 'exit 130' INT TERM

  # The accessibility bus, before anyone asks for it, so its process is one of ours.
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  pids+=($!)
  a11y_address=
  for _ in $(seq 100); do
    a11y_address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
                     org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ' || true)
    [ -n "$a11y_address" ] && break
    sleep 0.1
  done
  [ -n "$a11y_address" ] || { echo "listen-orca: no AT-SPI bus" >&2; exit 1; }

  openbox --sm-disable >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done

  # Orca writes every utterance to its debug file also when no speech server answers. Speech
  # stays enabled (Orca presents its messages only then), but speech-dispatcher is never
  # started (SPEECHD_CMD names a command that refuses), so no sound device is needed; nor a
  # braille display. Never --replace: that ends every Orca of this user, the desktop's too.
  # Orca is started through its own launcher, which writes the debug file in blocks; the file
  # is opened line-buffered instead, so no utterance is lost when Orca ends without flushing.
  orca_launcher=$(command -v orca)
  orca_python=$(sed -n '1s/^#! *//p' "$orca_launcher")
  braille_option=(--disable braille)
  [ "${LISTEN_ORCA_BRAILLE:-0}" = 1 ] && braille_option=()
  SPEECHD_CMD=/bin/false ${orca_python:-/usr/bin/python3} - "$orca_launcher" "${braille_option[@]}" --debug-file="$debug_file" \
    >/dev/null 2>&1 <<'PYTHON' &
import builtins, runpy, sys
debug_file = next(a.split("=", 1)[1] for a in sys.argv if a.startswith("--debug-file="))
plain_open = builtins.open
def line_buffered_open(file, mode="r", *args, **kwargs):
    if file == debug_file and "w" in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_buffered_open
sys.argv[0] = launcher = sys.argv.pop(1)
runpy.run_path(launcher, run_name="__main__")
PYTHON
  pids+=($!)
  orca_pid=$!
  # Orca's debug file is written in blocks; Orca listens once it has asked the AT-SPI registry
  # for window and key events.
  ready=0
  # The replies are read whole before they are searched: under pipefail a grep -q that stops
  # early would fail the check by the sender's broken pipe.
  for _ in $(seq 300); do
    kill -0 "$orca_pid" 2>/dev/null || break
    events=$(dbus-send --bus="$a11y_address" --print-reply --dest=org.a11y.atspi.Registry \
               /org/a11y/atspi/registry org.a11y.atspi.Registry.GetRegisteredEvents 2>/dev/null || true)
    listeners=$(dbus-send --bus="$a11y_address" --print-reply --dest=org.a11y.atspi.Registry \
                  /org/a11y/atspi/registry/deviceeventcontroller \
                  org.a11y.atspi.DeviceEventController.GetKeystrokeListeners 2>/dev/null || true)
    if [[ $events == *Window:Activate* && $listeners == *'string ":'* ]]; then
      ready=1
      break
    fi
    sleep 0.1
  done
  [ $ready -eq 1 ] || { echo "listen-orca: Orca did not start" >&2; exit 1; }
  sleep 1.5

  printf '%s\t@start\n' "$(date +%H:%M:%S.%6N)" >>"$steps_file"
  QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$lumex" >/dev/null 2>&1 &
  pids+=($!)
  lumex_pid=$!
  # The chooser follows the splash; wait until a window of Lumex titled "... lecke" has the focus.
  for _ in $(seq 100); do
    active=$(xdotool getactivewindow getwindowname 2>/dev/null || true)
    case $active in *lecke*) break ;; esac
    sleep 0.1
  done
  case ${active:-} in
    *lecke*) ;;
    *) echo "listen-orca: the chooser did not take the focus (active: '${active:-}')" >&2; exit 1 ;;
  esac
  sleep "$pause"

  # The answer to what the active window of Lumex shows, as keys of an English keyboard: a word
  # drill's suffix (its Word box), or exercise 4's sentence (the label that shows it). Where the
  # answer changes the stem, Shift+Tab goes back to the word and mends it first.
  type_answer() {
    local plan
    plan=$(/usr/bin/python3 - "$here/../tests/drills" "${1:-}" <<'PYTHON'
import sys
import pyatspi

items, no_stop = sys.argv[1], sys.argv[2].strip() == "nostop"
keys = {"á": "'", "é": ";", "í": "`", "ű": "\\", "ő": "[", "ü": "-", "ö": "0", "ú": "]",
        "ó": "=", "Á": '"', "É": ":", "Í": "~", "Ű": "|", "Ő": "{", "Ü": "_", "Ö": ")",
        "Ú": "}", "Ó": "+"}
def english(text):
    return "".join(keys.get(c, c) for c in text)
def rows(name):
    with open(f"{items}/{name}", encoding="utf-8") as f:
        return [l.rstrip("\n").split("\t") for l in f if l.strip() and not l.startswith("#")]
def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)
def text(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return ""
desktop = pyatspi.Registry.getDesktop(0)
frames = [w for app in desktop if app is not None for w in app
          if w is not None and w.getState().contains(pyatspi.STATE_ACTIVE)]
if not frames:
    sys.exit("listen-orca: no active window to answer in")
frame = frames[0]
nodes = list(walk(frame))
title = frame.name or ""
word = next((text(n) for n in nodes
             if n.getRole() == pyatspi.ROLE_TEXT and (n.name or "").startswith("Word")), None)
if word:
    exercise = title.rstrip(".").split()[-1].replace("/", "")
    answers = [r[3] for r in rows("word_items.tsv") if r[0] == exercise and r[2] == word]
    if not answers:
        sys.exit(f"listen-orca: no answer to {word!r} in {exercise}")
    answer = answers[0]
    common = 0
    while common < min(len(word), len(answer)) and word[common] == answer[common]:
        common += 1
    if common < len(word):
        print(f"mend\t{len(word) - common}\t{english(answer[common:])}")
    else:
        print(f"suffix\t0\t{english(answer[common:])}")
    sys.exit(0)
labels = {n.name for n in nodes if n.getRole() == pyatspi.ROLE_LABEL}
for row in rows("sentence_items.tsv"):
    if row[1] in labels:
        sentence = row[2][:-1] if no_stop else row[2]
        print(f"sentence\t0\t{english(sentence)}")
        sys.exit(0)
sys.exit("listen-orca: no word or sentence on show")
PYTHON
    ) || return 1
    local kind count keys
    IFS=$'\t' read -r kind count keys <<<"$plan"
    if [ "$kind" = mend ]; then
      xdotool key --clearmodifiers shift+Tab
      for ((i = 0; i < count; i++)); do xdotool key --clearmodifiers BackSpace; done
      xdotool key --clearmodifiers Tab
    fi
    xdotool type --clearmodifiers --delay 60 -- "$keys"
  }

  while IFS= read -r line || [ -n "$line" ]; do
    line=${line%$'\r'}
    trimmed=$(printf '%s' "$line" | sed -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//')
    case $trimmed in '' | '#'*) continue ;; esac
    kill -0 "$lumex_pid" 2>/dev/null || { echo "listen-orca: Lumex has ended" >&2; break; }
    printf '%s\t%s\n' "$(date +%H:%M:%S.%6N)" "$trimmed" >>"$steps_file"
    if [[ $trimmed =~ ^sleep[[:space:]]+([0-9.]+)$ ]]; then
      sleep "${BASH_REMATCH[1]}"
    elif [[ $trimmed =~ ^answer([[:space:]]+nostop)?$ ]]; then
      type_answer "${BASH_REMATCH[1]}"
      sleep "$pause"
    else
      read -r -a keys <<<"$trimmed"
      xdotool key --clearmodifiers --delay 120 "${keys[@]}"
      sleep "$pause"
    fi
  done <"$scenario"
  sleep "$pause"
  printf '%s\t@end\n' "$(date +%H:%M:%S.%6N)" >>"$steps_file"
  exit 0
fi

# ---------------------------------------------------------------------------------------------
# Outside: check the arguments, install what is missing, make the private home, start the
# private X server and session bus, and print the utterances.
usage() { sed -n '7,14p' "$self" | sed 's/^# \{0,1\}//' >&2; exit 2; }
steps=0 words=0 braille=0 keep_debug=
while [ $# -gt 0 ]; do
  case $1 in
    --steps) steps=1; shift ;;
    --words) words=1; shift ;;
    --braille) braille=1; shift ;;
    --debug-file) [ $# -ge 2 ] || usage; keep_debug=$2; shift 2 ;;
    --debug-file=*) keep_debug=${1#*=}; shift ;;
    -h | --help) usage ;;
    -*) usage ;;
    *) break ;;
  esac
done
[ $# -eq 2 ] || usage
lumex=$(realpath "$1") scenario=$(realpath "$2")
[ -x "$lumex" ] || { echo "listen-orca: not an executable: $1" >&2; exit 2; }
[ -r "$scenario" ] || { echo "listen-orca: cannot read the scenario: $2" >&2; exit 2; }

packages=(orca at-spi2-core dbus-daemon dbus-bin xvfb xauth openbox x11-utils xdotool procps)
missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >&2
fi

exec 9>"${TMPDIR:-/tmp}/listen-orca.$(id -u).lock"
flock 9
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "listen-orca: an Orca of this user is running; Orca starts no second one beside it" >&2
  exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/listen-orca.XXXXXX")
run_id=$(basename "$work")
session=
end_leftovers() {
  # Whatever the session bus started on our behalf (the registry daemon, dconf, a speech
  # server) carries this run's id in its environment; end those processes by their ids.
  local pid
  for pid in $(grep -lsz "^LISTEN_ORCA_RUN=$run_id\$" /proc/[0-9]*/environ 2>/dev/null |
                 cut -d/ -f3); do
    [ "$pid" = "$$" ] && continue
    kill "$pid" 2>/dev/null || true
  done
  sleep 0.3
  for pid in $(grep -lsz "^LISTEN_ORCA_RUN=$run_id\$" /proc/[0-9]*/environ 2>/dev/null |
                 cut -d/ -f3); do
    [ "$pid" = "$$" ] && continue
    kill -KILL "$pid" 2>/dev/null || true
  done
}
cleanup() {
  if [ -n "$session" ]; then
    kill -- "-$session" 2>/dev/null || kill "$session" 2>/dev/null || true
    wait "$session" 2>/dev/null || true
  fi
  end_leftovers
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mkdir -p "$work/home" "$work/config" "$work/data" "$work/cache" "$work/runtime"
chmod 700 "$work/runtime"
debug_file="$work/orca-debug.out"
steps_file="$work/steps.tsv"
: >"$steps_file"

set +e
set -m
env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS -u WAYLAND_DISPLAY -u DISPLAY \
  -u QT_QPA_PLATFORM -u QT_STYLE_OVERRIDE -u QT_QPA_PLATFORMTHEME \
  LISTEN_ORCA_RUN="$run_id" LISTEN_ORCA_BRAILLE="$braille" HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
  XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime" \
  xvfb-run -a -s "-screen 0 1280x1024x24" \
  dbus-run-session -- "$self" --inside "$lumex" "$scenario" "$debug_file" "$steps_file" \
  >"$work/session.log" 2>&1 &
session=$!
set +m
wait "$session"
status=$?
session=
set -e
end_leftovers

if [ -n "$keep_debug" ] && [ -f "$debug_file" ]; then cp "$debug_file" "$keep_debug"; fi
if [ $status -ne 0 ]; then
  grep -v 'dbus-daemon\|SpiRegistry' "$work/session.log" >&2 || true
  echo "listen-orca: the run failed (status $status)" >&2
  exit "$status"
fi

# Orca writes "HH:MM:SS.ffffff - SPEECH OUTPUT: 'utterance' voice" and continues a multi-line
# utterance on lines indented by 18 spaces; the steps are merged in by their times.
python3 - "$debug_file" "$steps_file" "$steps" "$words" "$braille" <<'EOF'
import re, sys
debug_file, steps_file = sys.argv[1], sys.argv[2]
show_steps, count_words, show_braille = (flag == "1" for flag in sys.argv[3:6])
entries, current = [], None
stamp = re.compile(r"^(\d\d:\d\d:\d\d\.\d{6}) - (.*)$")
with open(debug_file, encoding="utf-8", errors="replace") as f:
    for raw in f:
        line = raw.rstrip("\n")
        m = stamp.match(line)
        if m:
            current = [m.group(1), m.group(2)]
            entries.append(current)
        elif current is not None and line.startswith(" " * 18):
            current[1] += "\n" + line[18:]
events = []
speech = re.compile(r"^SPEECH OUTPUT: '(.*)'(?: voice=\w+)?\s*(?:\{.*\}|ACSS.*)?$", re.S)
for time, text in entries:
    m = speech.match(text)
    if m:
        events.append((time, 1, m.group(1).strip().replace("\n", " / ")))
    elif show_braille and text.startswith("BRAILLE LINE:"):
        events.append((time, 2, "braille: " + text.split("'", 1)[1].rsplit("'", 1)[0]))
# Only what is said while Lumex runs: not Orca's own greeting nor its farewell.
start, end = "", "99"
with open(steps_file, encoding="utf-8") as f:
    for line in f:
        time, step = line.rstrip("\n").split("\t", 1)
        if step == "@start":
            start = time
        elif step == "@end":
            end = time
        elif show_steps or count_words:
            events.append((time, 0, "> " + step))
events.sort(key=lambda e: (e[0], e[1]))
shown = [(kind, text) for time, kind, text in events if start <= time <= end]
for kind, text in shown:
    if kind != 0 or show_steps:
        print(text)
if count_words:
    # Marks that Orca reads aloud at its default level ("most"); . , ? ! and ' it leaves silent.
    spoken_marks = set('"()-_:;<>[]\\|`~{}#$%&*+/=@^')
    def heard(text):
        return len("".join(f" {c} " if c in spoken_marks else c for c in text).split())
    counts, after_return = [], None
    for kind, text in shown + [(0, "> @end")]:
        if kind == 0:
            if after_return is not None:
                counts.append(after_return)
            after_return = 0 if text == "> Return" else None
        elif kind == 1 and after_return is not None:
            after_return += heard(text)
    print("words heard after each Return: " + " ".join(map(str, counts)))
    if counts:
        print("words heard per right answer: %.1f" % (sum(counts) / len(counts)))
EOF
