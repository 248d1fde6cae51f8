#!/usr/bin/env bash
# Runs ./test.sh on a fresh clone of committed main (or of the branch named) with a private, empty /tmp, as CI meets it on a
# machine that has just booted: no /tmp/.X11-unix, nothing an earlier run left behind. Uncommitted
# work and other branches are not in the clone. Usage, from anywhere in the project:
#   scripts/fresh-check.sh [BRANCH [LOG_FILE]]
# Prints the last lines of the run and exits with ./test.sh's status. A private /tmp needs a mount
# namespace (unshare -m): run it as root or under sudo.
set -u
top=$(git -C "$(dirname "$0")" rev-parse --show-toplevel) || exit 2
branch=${1:-main}
log=${2:-/var/tmp/lumex-fresh-check-$$.log}
work=$(mktemp -d /var/tmp/lumex-fresh-check.XXXXXX)
git clone -q --branch "$branch" "$top" "$work/lumex" || exit 2
echo "fresh-check: ./test.sh of $branch in $work/lumex with a private, empty /tmp; log: $log"
unshare -m --propagation private bash -c \
  'mount -t tmpfs tmpfs /tmp && chmod 1777 /tmp && cd "$1" && CI=true ./test.sh' _ "$work/lumex" \
  >"$log" 2>&1 </dev/null
status=$?
grep -E '^== |tests passed|tests failed|^FAIL|\*\*\*Failed|Timeout' "$log" | tail -n 14
echo "fresh-check: exit $status"
if [ "$status" -eq 0 ]; then
  rm -rf "$work"
fi
exit "$status"
