#!/usr/bin/env bash
# The game on a data folder that is full, and then read-only: it plays on, logs each save that fails, and leaves the
# files saved before as they were; once there is room again it starts with every file read.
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

# A level won and the music switched off or, the next time, on again: both are saved at once.
win_level() {
  local switch=musicBtn
  if (($1 == 1)); then switch=musicBtn/open; fi
  printf 'hall\nlevel %d\nplay\nuntil window UIReward\nwait 1\ntap UIReward ContinueBtn\nwait 3\nhall\n' "$1"
  printf 'tap HallView setBtn\nwait 0.5\ntap SettingView %s\nwait 0.5\ntap SettingView closeBtn\nwait 1\nstate\n' "$switch"
}

# The saves, without the log, which grows whenever it can.
fingerprint() {
  (cd "$data" && find . -type f ! -name log.txt ! -name filler -print0 | sort -z | xargs -0 sha256sum)
}

# Plays on the folder as it is now and checks that the saves failed, were logged and left the old files whole.
play_on_faulty_folder() {
  local what=$1 error=$2 before status=0
  before=$(fingerprint)
  win_level 2 >"$work/$what.drive"
  "$drive" --data "$data" "$work/$what.drive" >"$work/$what.out" 2>"$work/$what.log" || status=$?
  ((status == 0)) || fail "on a $what folder the game failed (status $status): $(grep -m1 '"ok":false' "$work/$what.out")"
  grep -q 'WriteAllText fail' "$work/$what.log" || fail "on a $what folder no failed save was logged"
  grep -q "$error" "$work/$what.log" || fail "on a $what folder the log does not say \"$error\""
  [[ $(fingerprint) == "$before" ]] || fail "on a $what folder the old files changed"
  find "$data" -name '*.tmp' | grep -q . && fail "on a $what folder a draft was left behind"
  return 0
}

win_level 1 >"$work/first.drive"
"$drive" --data "$data" "$work/first.drive" >"$work/first.out" 2>"$work/first.log" ||
  { echo "folder-faults: the first game failed: $(grep -m1 '"ok":false' "$work/first.out")" >&2; exit 1; }

# Full: what is left is taken by a filler.
dd if=/dev/zero of="$data/filler" bs=4k status=none 2>/dev/null || true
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

((failed)) || echo "folder-faults: a full and a read-only folder were logged and left whole"
exit "$failed"
