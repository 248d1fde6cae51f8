#!/usr/bin/env bash
# Runs scripts/fresh-check.sh several times in a row on a loaded machine: stress-ng keeps twice as
# many CPU workers busy as the machine has cores, beside every run. A suite that holds here holds
# on a busy CI machine. Usage, from anywhere in the project:
#   scripts/loaded-check.sh [RUNS [BRANCH]]
# Each run's log is /var/tmp/lumex-loaded-check-N.log. Prints each run's last lines, its exit and
# its time, and stops at the first red run with that run's status.
set -u
top=$(git -C "$(dirname "$0")" rev-parse --show-toplevel) || exit 2
runs=${1:-5}
branch=${2:-main}
if ! command -v stress-ng >/dev/null; then
  echo "loaded-check: needs stress-ng: apt-get install stress-ng" >&2
  exit 2
fi
workers=$((2 * $(nproc)))
stress-ng --cpu "$workers" >/dev/null 2>&1 &
stress=$!
trap 'kill "$stress" 2>/dev/null' EXIT
echo "loaded-check: $runs fresh checks of $branch beside stress-ng --cpu $workers"
for run in $(seq 1 "$runs"); do
  start=$(date +%s)
  echo "== run $run of $runs at $(date -u +%T), load $(cut -d' ' -f1-3 /proc/loadavg)"
  "$top/scripts/fresh-check.sh" "$branch" "/var/tmp/lumex-loaded-check-$run.log"
  status=$?
  echo "== run $run: exit $status after $(($(date +%s) - start)) s, load $(cut -d' ' -f1-3 /proc/loadavg)"
  [ "$status" -eq 0 ] || exit "$status"
done
