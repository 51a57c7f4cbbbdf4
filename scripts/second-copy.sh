#!/usr/bin/env bash
# second-copy.sh ZORVIK_DRIVE [ZORVIK]
# Two copies of the game on one data folder. While the first plays (in the hall, and again after a restart), a second
# copy is refused at once, the drive tool and the game itself alike: it says why, fails, and leaves every file of the
# folder as it was, the log too. Once the first has quit, the folder is free again.
set -euo pipefail
drive=$1
game=${2:-}
work=$(mktemp -d /tmp/zorvik-second-copy.XXXXXX)
data="$work/data"
first=
cleanup() {
  if [[ -n $first ]]; then kill "$first" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "second-copy: $*" >&2
  exit 1
}

# Every file of the folder with its bytes.
fingerprint() {
  (cd "$data" && find . -type f -print0 | sort -z | xargs -0 sha256sum)
}

# Waits until the first copy has answered $1 commands.
answered() {
  for ((tries = 0; tries < 600; ++tries)); do
    (($(wc -l <"$work/first.out") >= $1)) && return 0
    kill -0 "$first" 2>/dev/null || fail "the first copy ended: $(tail -1 "$work/first.out")"
    sleep 0.1
  done
  fail "the first copy did not answer"
}

# A second copy, started once the first has done $1.
refused_while() {
  local before status=0
  # The first copy's last writes land on a thread of their own.
  sleep 1
  before=$(fingerprint)
  printf 'hall\nstate\n' >"$work/second.drive"
  "$drive" --data "$data" "$work/second.drive" >"$work/second.out" 2>"$work/second.log" || status=$?
  ((status != 0)) || fail "while the first copy $1, a second drive tool played on the folder: $(tail -1 "$work/second.out")"
  grep -q 'already running with the data folder' "$work/second.out" ||
    fail "while the first copy $1, the second drive tool did not say why it stopped: $(cat "$work/second.out")"
  if [[ -n $game ]]; then
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
      timeout 60 "$game" --data "$data" >"$work/game.out" 2>"$work/game.err" || status=$?
    ((status == 1)) || fail "while the first copy $1, a second game ended with status $status"
    grep -q "^zorvik: The game is already running with the data folder $data" "$work/game.err" ||
      fail "while the first copy $1, the second game did not say why it stopped: $(cat "$work/game.err")"
  fi
  [[ $(fingerprint) == "$before" ]] || fail "while the first copy $1, the second copy changed the folder"
}

mkfifo "$work/feed"
"$drive" --data "$data" <"$work/feed" >"$work/first.out" 2>"$work/first.log" &
first=$!
exec 3>"$work/feed"

echo hall >&3
answered 1
refused_while "waits in the hall"

printf 'restart\nhall\n' >&3
answered 3
refused_while "has restarted"

exec 3>&-
wait "$first" || fail "the first copy failed: $(grep -m1 '"ok":false' "$work/first.out")"
first=
grep -q '"ok":false' "$work/first.out" && fail "the first copy failed: $(grep -m1 '"ok":false' "$work/first.out")"
"$drive" --data "$data" "$work/second.drive" >"$work/second.out" 2>"$work/second.log" ||
  fail "once the first copy had quit, the folder was still refused: $(tail -1 "$work/second.out")"
echo "second-copy: refused while the first copy played, and free once it had quit"
