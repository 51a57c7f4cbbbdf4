#!/usr/bin/env bash
# lock_swaps.sh ZORVIK_DRIVE [SLOW_RELOCK]
# Two copies of the game on one data folder, whatever becomes of folder.lock while the first plays: removed, replaced
# by a new file, a folder or a dangling link, or left unreadable to a player who is not root. The second copy, which
# would open chapter 2 with a ticket, is refused and changes nothing; the first then wins level 1 and quits, and only
# then does the second open the chapter. The folder ends with both, the level won and the ticket spent, where the two
# copies at once would have each written their wallet over the other's. With the shim SLOW_RELOCK (slow_relock.so),
# the same holds while the first copy restarts. An older version, which locks only folder.lock, and this one keep each
# other off the folder.
set -euo pipefail
drive=$1
relock=${2:-}
work=$(mktemp -d /tmp/zorvik-lock-swaps.XXXXXX)
chmod 755 "$work"
first=
cleanup() {
  if [[ -n $first ]]; then kill "$first" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# Each case that fails is told, and the others still run.
faults=0
fault() {
  echo "lock-swaps: $*" >&2
  ((++faults))
  if [[ -n $first ]]; then kill "$first" 2>/dev/null || true; fi
  first=
  return 1
}

# Each case: what is done to the lock file, within the data folder, while the first copy plays.
cases=(
  "removed|rm folder.lock"
  "replaced by a new file|echo new >folder.lock.new && mv folder.lock.new folder.lock"
  "replaced by a folder|rm folder.lock && mkdir folder.lock"
  "replaced by a dangling link|rm folder.lock && ln -s '$work/nowhere' folder.lock"
  "unreadable to its player|chmod 000 folder.lock"
)

printf '%s\n' 'book 1001' read 'until window RewardView' 'wait 1' 'tap RewardView rewardBtn' \
  'until window NextChapterView' 'wait 1' 'tap NextChapterView continueBtn' 'until closed NextChapterView' 'wait 1' \
  'expect node 2_10_10' >"$work/chapter.drive"
# Level 1 gives a ticket; the chapter takes one.
cat "$work/chapter.drive" - >"$work/both.drive" <<'EOF'
expect tickets 2
expect save:allbook/book_1001.currentChapter 2
expect save:eliminate.maxLevel 1
EOF

# How a case runs the game: as root, whom no mode keeps out, or as a throwaway user for the unreadable lock file.
as_player=()
player_for() {
  as_player=()
  [[ $1 == "unreadable to its player" && $EUID == 0 ]] || return 0
  command -v setpriv >/dev/null || return 1
  local uid
  for uid in $(seq 61000 61100); do getent passwd "$uid" >/dev/null || break; done
  as_player=(setpriv "--reuid=$uid" "--regid=$uid" --clear-groups --)
  # A build in a folder that only root may enter cannot be played by another user.
  local content
  content=$(dirname "$drive")/../share/zorvik
  "${as_player[@]}" sh -c '"$0" --help && [ -r "$1" ] && [ -x "$1" ]' "$drive" "$content" >/dev/null 2>&1 || return 1
  chown "$uid:$uid" "$data"
}

# Every file of the folder with its bytes.
fingerprint() {
  (cd "$data" && find . -type f -print0 | sort -z | xargs -0 sha256sum)
}

answers() {
  wc -l <"$data.first.out"
}

# Waits until the first copy has answered $1 commands.
answered() {
  for ((tries = 0; tries < 600; ++tries)); do
    (($(answers) >= $1)) && return 0
    kill -0 "$first" 2>/dev/null || fault "the first copy ended: $(tail -1 "$data.first.out")" || return 1
    sleep 0.1
  done
  fault "the first copy did not answer"
}

# The first copy, in the hall. Arguments go before the drive tool, such as env and its settings.
start_first() {
  rm -f "$work/feed"
  mkfifo -m 644 "$work/feed"
  : >"$data.first.out"
  "${as_player[@]}" "$@" "$drive" --data "$data" <"$work/feed" >"$data.first.out" 2>"$data.first.log" &
  first=$!
  exec 3>"$work/feed"
  echo hall >&3
  answered 1
}

# The second copy is refused while the first plays ($1 says when), and leaves every file as it was.
refused_while() {
  local before status=0
  before=$(fingerprint)
  "${as_player[@]}" "$drive" --data "$data" "$work/chapter.drive" >"$data.second.out" 2>&1 || status=$?
  ((status != 0)) || fault "$1, a second copy played on the folder: $(tail -1 "$data.second.out")" || return 1
  grep -q 'already running with the data folder' "$data.second.out" ||
    fault "$1, the second copy did not say why it stopped: $(tail -1 "$data.second.out")" || return 1
  [[ $(fingerprint) == "$before" ]] || fault "$1, the second copy changed the folder"
}

# The first copy wins level 1 and quits; then the second opens the chapter, and the folder holds both.
both_kept() {
  printf '%s\n' 'level 1' play 'until window UIReward' 'wait 1' 'expect tickets 3' >&3
  exec 3>&-
  wait "$first" || fault "$1, the first copy failed: $(grep -m1 '"ok":false' "$data.first.out")" || return 1
  first=
  ! grep -q '"ok":false' "$data.first.out" ||
    fault "$1, the first copy failed: $(grep -m1 '"ok":false' "$data.first.out")" || return 1
  "${as_player[@]}" "$drive" --data "$data" "$work/both.drive" >"$data.after.out" 2>&1 ||
    fault "$1, the folder did not keep both copies' play: $(tail -1 "$data.after.out")"
}

swapped() {
  local name=${1%%|*}
  start_first || return 1
  (cd "$data" && eval "${1#*|}")
  # The first copy's last writes land on a thread of their own.
  sleep 1
  refused_while "with the lock file $name" && both_kept "with the lock file $name"
}

restarted() {
  start_first env LD_PRELOAD="$relock" ZORVIK_RELOCK_MS=4000 ZORVIK_RELOCK_MARK="$work/relocking" || return 1
  echo restart >&3
  # Until the restart is done, or else until it waits to take the folder again.
  for ((tries = 0; tries < 600; ++tries)); do
    (($(answers) >= 2)) || [[ -e $work/relocking ]] && break
    sleep 0.05
  done
  sleep 1
  refused_while "while the first copy restarts" && both_kept "across a restart of the first copy"
}

# An older version locks folder.lock alone, as flock(1) does here: each keeps the other off the folder.
beside_an_older_version() {
  start_first || return 1
  ! flock -n "$data/folder.lock" true || fault "while the game played, an older version could lock folder.lock" ||
    return 1
  exec 3>&-
  wait "$first" || fault "the first copy failed: $(grep -m1 '"ok":false' "$data.first.out")" || return 1
  first=
  as_player=(flock -n "$data/folder.lock")
  refused_while "while an older version held folder.lock"
}

count=0
for each in "${cases[@]}"; do
  data="$work/case$((++count))"
  mkdir "$data"
  if ! player_for "${each%%|*}"; then
    echo "lock-swaps: skipped the lock file ${each%%|*}: no user other than root can play the drive tool here"
    continue
  fi
  swapped "$each" || true
done
data="$work/older"
mkdir "$data"
as_player=()
beside_an_older_version || true
if [[ -n $relock ]]; then
  data="$work/restart"
  mkdir "$data"
  as_player=()
  restarted || true
fi
((faults == 0)) || exit 1
echo "lock-swaps: refused while the first copy played, whatever became of the lock file, and both copies' play kept"
