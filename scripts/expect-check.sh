#!/usr/bin/env bash
# expect-check.sh ZORVIK_CHECK OVERLAY EXPECTED
# Runs the content check with the files of OVERLAY in place of the game's own, and passes when it reports exactly
# the problems listed in EXPECTED, one a line.
set -euo pipefail
found=$("$1" --overlay "$2" 2>&1 >/dev/null | grep '^error: ' || true)
if ! diff <(sort "$3") <(sort <<<"$found"); then
  echo "The content check did not report what $3 lists (< expected, > reported)." >&2
  exit 1
fi
