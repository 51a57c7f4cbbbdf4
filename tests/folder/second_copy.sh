#!/usr/bin/env bash
# second_copy.sh ZORVIK_DRIVE [ZORVIK]
# Two copies of the game on one data folder, as a double click makes them. While the first plays (in the hall, after a
# restart, and once it has opened chapter 2 with a ticket), a second copy is refused at once, the drive tool and the
# game itself alike: it says why, fails, and leaves every file of the folder as it was, the log too. So a second copy
# that would win level 1 cannot write its older wallet back over the ticket spent. Once the first has quit, the folder
# is free again, and holds what the first copy did.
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

# A second copy, started once the first has done $1, that would play the script $2.
refused_while() {
  local before status=0
  # The first copy's last writes land on a thread of their own.
  sleep 1
  before=$(fingerprint)
  printf '%b' "$2" >"$work/second.drive"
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
refused_while "waits in the hall" 'hall\nstate\n'

printf 'restart\nhall\n' >&3
answered 3
refused_while "has restarted" 'hall\nstate\n'

printf '%s\n' 'book 1001' read 'until window RewardView' 'wait 1' 'tap RewardView rewardBtn' \
  'until window NextChapterView' 'wait 1' 'tap NextChapterView continueBtn' 'until closed NextChapterView' 'wait 1' \
  'expect tickets 1' 'expect node 2_10_10' >&3
answered 15
refused_while "has opened chapter 2 with a ticket" 'level 1\nplay\nuntil window UIReward\nwait 1\nstate\n'

exec 3>&-
wait "$first" || fail "the first copy failed: $(grep -m1 '"ok":false' "$work/first.out")"
first=
grep -q '"ok":false' "$work/first.out" && fail "the first copy failed: $(grep -m1 '"ok":false' "$work/first.out")"
printf '%s\n' hall 'expect tickets 1' 'expect save:allbook/book_1001.currentChapter 2' >"$work/after.drive"
"$drive" --data "$data" "$work/after.drive" >"$work/after.out" 2>"$work/after.log" ||
  fail "once the first copy had quit, the folder did not hold what it did: $(tail -1 "$work/after.out")"
echo "second-copy: refused while the first copy played, and free once it had quit"
