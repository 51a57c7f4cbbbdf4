#!/usr/bin/env bash
# The game on a data folder that is full, and then read-only: it plays on, tells once that it cannot save, tries the
# saves again until the quit, which logs each that still fails, and leaves the files saved before as they were. A win
# on the full folder that gets room again before the quit is saved whole. Once there is room again the game starts
# with every file read. Then one place at a time that cannot be written while the rest of the folder has room: a save
# file turned into a folder while the game runs keeps the win in the journal, which the start after the folder is
# gone applies; copies whose folder is a plain file, or a full disk of its own, hold no save back; a folder in a save
# file's place at a start stops it, touching nothing.
#   tools/folder-faults.sh [--drive PATH]
# It mounts a small tmpfs, so it needs the right to mount; without it, it exits with 77 (skipped).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
drive=
while (($#)); do
  case $1 in
    --drive) drive=$2; shift ;;
    *) echo "usage: $0 [--drive PATH]" >&2; exit 2 ;;
  esac
  shift
done
source "$root/scripts/common.sh"
drive=$(drive_tool "$drive")
export TZ=UTC

work=$(mktemp -d /tmp/zorvik-folder.XXXXXX)
data="$work/data"
mkdir "$data"
# shellcheck disable=SC2317  # called by the trap
cleanup() {
  if mountpoint -q "$data"; then umount "$data" || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
mount -t tmpfs -o size=2m tmpfs "$data" 2>/dev/null || { echo "folder-faults: cannot mount a tmpfs here; skipped"; exit 77; }

failed=0
fail() {
  echo "folder-faults: $*" >&2
  failed=1
}

# A level won and the music switched off or, the next time, on again: both are saved at once. The hall that follows a
# level played again may not take a tap at once.
win_level() {
  local switch=musicBtn
  if (($1 == 1)); then switch=musicBtn/open; fi
  printf 'hall\nlevel %d\nplay\nuntil window UIReward\nwait 1\ntap UIReward ContinueBtn\nwait 3\nhall\nwait 3\n' "$1"
  printf 'tap HallView setBtn\nwait 0.5\ntap SettingView %s\nwait 0.5\ntap SettingView closeBtn\nwait 1\nstate\n' "$switch"
}

# The saves, without the log, which grows whenever it can.
fingerprint() {
  (cd "$data" && find . -type f ! -name log.txt ! -name filler -print0 | sort -z | xargs -0 sha256sum)
}

# Plays on the folder as it is now and checks that the saves failed, were told of once, were logged by the quit and
# left the old files whole.
play_on_faulty_folder() {
  local what=$1 error=$2 before status=0 told
  before=$(fingerprint)
  win_level 2 >"$work/$what.drive"
  "$drive" --data "$data" "$work/$what.drive" >"$work/$what.out" 2>"$work/$what.log" || status=$?
  ((status == 0)) || fail "on a $what folder the game failed (status $status): $(grep -m1 '"ok":false' "$work/$what.out")"
  told=$(grep -c 'tried again until they land' "$work/$what.log" || true)
  ((told == 1)) || fail "on a $what folder the failing saves were told of $told times, not once"
  grep -q 'WriteAllText fail' "$work/$what.log" || fail "on a $what folder the quit logged no failed save"
  grep -q "$error" "$work/$what.log" || fail "on a $what folder the log does not say \"$error\""
  [[ $(fingerprint) == "$before" ]] || fail "on a $what folder the old files changed"
  find "$data" -name '*.tmp' | grep -q . && fail "on a $what folder a draft was left behind"
  return 0
}

win_level 1 >"$work/first.drive"
"$drive" --data "$data" "$work/first.drive" >"$work/first.out" 2>"$work/first.log" ||
  { echo "folder-faults: the first game failed: $(grep -m1 '"ok":false' "$work/first.out")" >&2; exit 1; }

fill() {
  dd if=/dev/zero of="$data/filler" bs=4k status=none 2>/dev/null || true
}

# Sends one line to the game that runs on the other end of DRIVE, keeps its answer in `answer`, and fails unless it
# is ok.
answer=
send() {
  echo "$1" >&"${DRIVE[1]}"
  read -r answer <&"${DRIVE[0]}" || answer='(no answer)'
  [[ $answer == '{"ok":true'* ]] || fail "\"$1\" answered $answer"
}

# A level won on the full folder, room again, a minute of play and the quit: the next start has the win.
coproc DRIVE { "$drive" --data "$data" 2>"$work/room.log"; }
fill
for line in hall 'level 2' play 'until window UIReward' 'wait 1' 'tap UIReward ContinueBtn' 'wait 3' hall state; do
  send "$line"
done
won=$(jq -c '[.diamonds, .tickets]' <<<"$answer")
rm "$data/filler"
send 'wait 60'
eval "exec ${DRIVE[1]}>&-"
wait "$DRIVE_PID" || fail "the game that got room again failed"
printf 'hall\nstate\n' >"$work/room-after.drive"
after=$("$drive" --data "$data" "$work/room-after.drive" 2>>"$work/room.log" | tail -1 | jq -c '[.diamonds, .tickets]')
[[ $after == "$won" ]] || fail "a win saved once there was room: the wallet is $after at the next start, $won after it"
level=$(jq '.lastLevel' "$data/eliminate")
((level == 2)) || fail "a win saved once there was room: the level is $level at the next start"

# Full: what is left is taken by a filler.
fill
play_on_faulty_folder full 'No space left on device'
rm "$data/filler"

# Read-only.
mount -o remount,ro "$data"
play_on_faulty_folder read-only 'Read-only file system'
mount -o remount,rw "$data"

# With room again, every file is read at the start.
printf 'hall\nexpect level null\nstate\n' >"$work/after.drive"
"$drive" --data "$data" "$work/after.drive" >"$work/after.out" 2>"$work/after.log" ||
  fail "the game did not start on the folder afterwards: $(grep -m1 '"ok":false' "$work/after.out")"
find "$data" -name '*.bad' | grep -q . && fail "a save file was set aside: $(find "$data" -name '*.bad')"

# The wallet at a start, and the level reached.
wallet() {
  printf 'hall\nstate\n' >"$work/wallet.drive"
  local state
  state=$("$drive" --data "$data" "$work/wallet.drive" 2>>"$work/$1.log" | tail -1)
  jq -c "[.diamonds, .tickets, $(jq .lastLevel "$data/eliminate")]" <<<"$state"
}

# Wins the next level on the folder as it is now, by way of a game that another hand changes first with `change`;
# keeps the wallet and the level after the win in `won`.
won=
win_after() {
  local what=$1 change=$2 line level
  level=$(($(jq .lastLevel "$data/eliminate") + 1))
  coproc DRIVE { "$drive" --data "$data" 2>"$work/$what.log"; }
  send hall
  $change
  for line in "level $level" play 'until window UIReward' 'wait 1' 'tap UIReward ContinueBtn' 'wait 3' hall state; do
    send "$line"
  done
  won=$(jq -c "[.diamonds, .tickets, $level]" <<<"$answer")
  eval "exec ${DRIVE[1]}>&-"
  wait "$DRIVE_PID" || fail "the game with $what failed"
}

# A save file turned into a folder while the game runs: the journal keeps every save, the next start stops until
# the folder is gone, and then has the win.
common_to_folder() {
  rm "$data/common"
  mkdir "$data/common"
}
win_after common-folder common_to_folder
told=$(grep -c 'the journal keeps the writes until they can land' "$work/common-folder.log" || true)
((told == 1)) || fail "with common a folder the saves kept in the journal were told of $told times, not once"
grep -q 'WriteAllText fail' "$work/common-folder.log" && fail "with common a folder a save was given up"
printf 'hall\n' >"$work/stopped.drive"
if "$drive" --data "$data" "$work/stopped.drive" >"$work/stopped.out" 2>"$work/stopped.log"; then
  fail "the start with common a folder did not stop"
fi
grep -q 'common is a folder where a save file belongs. Remove that folder' "$work/stopped.out" ||
  fail "the start with common a folder did not say so: $(tail -1 "$work/stopped.out")"
rmdir "$data/common"
after=$(wallet common-after)
[[ $after == "$won" ]] || fail "a win with common a folder: $after at the start after the folder went, $won after it"

# The copies' folder a plain file, then a full disk of its own, from the start on: the next start has the win all the
# same.
backup_to_file() {
  rm -rf "$data/backup"
  : >"$data/backup"
}
backup_on_full_disk() {
  rm -f "$data/backup"
  mkdir "$data/backup"
  mount -t tmpfs -o size=16k,nr_inodes=4 tmpfs "$data/backup"
  dd if=/dev/zero of="$data/backup/filler" bs=4k status=none 2>/dev/null || true
  touch "$data/backup/a" "$data/backup/b" "$data/backup/c" 2>/dev/null || true
}
for place in backup_to_file backup_on_full_disk; do
  logged=$(wc -l <"$data/log.txt")
  $place
  win_after "$place" :
  after=$(wallet "$place-after")
  [[ $after == "$won" ]] || fail "a win with $place: $after at the next start, $won after the win"
  grep -q 'copies are left as they were' <(tail -n +"$((logged + 1))" "$data/log.txt") ||
    fail "with $place the copies that failed were not logged"
done
umount "$data/backup"
rm -rf "$data/backup"

# A folder in a save file's place at a start stops it before anything is read.
rm "$data/item"
mkdir "$data/item"
before=$(fingerprint)
if "$drive" --data "$data" "$work/stopped.drive" >"$work/item.out" 2>"$work/item.log"; then
  fail "the start with item a folder did not stop"
fi
grep -q 'item is a folder where a save file belongs' "$work/item.out" || fail "the start with item a folder did not say so"
[[ $(fingerprint) == "$before" ]] || fail "the start with item a folder changed the files"
rmdir "$data/item"

((failed)) || echo "folder-faults: a win on a full folder was saved once there was room; a full and a read-only folder were told of, logged and left whole; one place out of reach cost no other save"
exit "$failed"
