#!/usr/bin/env bash
# Goes round the hall, a level won, a book and its wardrobe, and back to the hall, again and again, and compares the last
# round with the first: the live nodes, tweens, subscriptions and timers must be the same, and the memory may have grown
# by no more than the margin. Two rounds come first and are not counted: they meet the wardrobe's guide and finish the
# daily task whose red spot then stays on the hall, so that the rounds counted all show the same things.
#   tools/rounds.sh [--rounds N] [--margin MB] [--drive PATH]
# Defaults: 50 rounds, 4 MB, build/release. See docs/testing.md.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
rounds=50
# Everything that a round loads (pictures, sounds, templates) is in memory after the first one; what may still grow is
# the allocator's own bookkeeping and the kept log. A leak of one window per round passes this within a few rounds.
margin=4
drive=

while (($#)); do
  case $1 in
    --rounds) rounds=$2; shift ;;
    --margin) margin=$2; shift ;;
    --drive) drive=$2; shift ;;
    *) echo "usage: $0 [--rounds N] [--margin MB] [--drive PATH]" >&2; exit 2 ;;
  esac
  shift
done

source "$root/scripts/common.sh"
drive=$(drive_tool "$drive")
((rounds >= 2)) || { echo "--rounds is 2 or more" >&2; exit 2; }
export TZ=UTC

work=$(mktemp -d /tmp/zorvik-rounds.XXXXXX)
trap 'rm -rf "$work"' EXIT

# One round. The wardrobe greets its second visit with a guide, which is read and tapped away.
round() {
  cat <<'EOF'
hall
level 1
play
until window UIReward
wait 1
tap UIReward ContinueBtn
wait 3
hall
book 1001
wait 3
tap StoryView clothBtn
until window GarderobeView
wait 3
EOF
  (($1 == 2)) && printf 'tap GarderobeView dialogBtn\nwait 0.5\n'
  cat <<'EOF'
tap GarderobeView closeWindowBtn
until window StoryView
wait 3
hall
wait 3
state
stats
EOF
}

warm_up=2
for ((i = 1; i <= rounds + warm_up; i++)); do round "$i"; done >"$work/rounds.drive"
status=0
"$drive" --data "$work/data" "$work/rounds.drive" >"$work/answers" 2>"$work/log" || status=$?
if ((status != 0)); then
  echo "rounds: the drive tool failed (status $status): $(grep -m1 '"ok":false' "$work/answers" || tail -1 "$work/answers")" >&2
  tail -20 "$work/log" >&2
  exit 1
fi

# Each round ends with a line of state and a line of stats.
jq -c 'select(.live) | .live' "$work/answers" | tail -n +$((warm_up + 1)) >"$work/live"
jq -c 'select(.rss_mb) | .rss_mb' "$work/answers" | tail -n +$((warm_up + 1)) >"$work/rss"
first=$(head -1 "$work/live")
last=$(tail -1 "$work/live")
first_rss=$(head -1 "$work/rss")
last_rss=$(tail -1 "$work/rss")
echo "rounds: $rounds rounds; live after the first $first, after the last $last"
echo "rounds: memory after the first ${first_rss} MB, after the last ${last_rss} MB (margin ${margin} MB)"
failed=0
[[ $first == "$last" ]] || { echo "rounds: the live counts differ" >&2; failed=1; }
awk -v a="$first_rss" -v b="$last_rss" -v m="$margin" 'BEGIN { exit !(b - a <= m) }' ||
  { echo "rounds: the memory grew by more than the margin" >&2; failed=1; }
exit "$failed"
