#!/usr/bin/env bash
# Measures how fast the game is, with the drive tool on the release build, and prints a table of each figure, its
# target and what was measured, with a mark on each miss.
#   tools/bench.sh [--no-build] [--build-times]
# --no-build uses build/release as it stands; --build-times also times a rebuild after touching one .cpp and, in a
# fresh clone with no compiler cache, the whole build that ./run.sh does (that takes minutes and wants a quiet machine).
# Drawing is software GL at 540 x 960; LP_NUM_THREADS (default 8) sets how many cores it draws with.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
drive="$root/build/release/bin/zorvik-drive"
export LP_NUM_THREADS=${LP_NUM_THREADS:-8}
readonly FRAME_SECONDS=0.0166667  # one frame at 60 Hz, as the drive tool steps
readonly CASCADE_LEVELS=(5 12 20 28 36 44 52 60)
readonly DRAWN_LEVELS=(12 36 60)
readonly BOOK=1001
readonly LAUNCH_FRAMES=120
# The largest board that a level may have, played for some moves at each seed.
readonly LARGE_SIDE=32
readonly LARGE_LEVEL=990
readonly LARGE_SEEDS=(1 2 3)
readonly LARGE_MOVES=10

does_build=1 times_build=0
for argument in "$@"; do
  case $argument in
    --no-build) does_build=0 ;;
    --build-times) times_build=1 ;;
    *) echo "usage: tools/bench.sh [--no-build] [--build-times]" >&2; exit 2 ;;
  esac
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ((does_build)); then
  (cd "$root" && source scripts/common.sh && build release zorvik zorvik-drive) >&2
fi
[[ -x "$drive" ]] || { echo "missing $drive: build the release preset first" >&2; exit 1; }

now() { echo "$EPOCHREALTIME"; }

# drive NAME [OPTIONS...] < SCRIPT: runs the drive tool and keeps each answer in $work/NAME with the wall-clock moment
# it came, as "SECONDS JSON". Fails on a failed command.
drive() {
  local name=$1 line
  shift
  now >"$work/$name.start"
  "$drive" --size 540x960 "$@" 2>"$work/$name.log" | while IFS= read -r line; do
    printf '%s %s\n' "$EPOCHREALTIME" "$line"
  done >"$work/$name"
  if grep -q '"ok":false' "$work/$name"; then
    echo "the drive tool failed in $name:" >&2
    grep '"ok":false' "$work/$name" >&2
    exit 1
  fi
}

# answer NAME N: the Nth answer's JSON (from 1); moment NAME N: when it came, in seconds since the launch.
answer() { sed -n "$2p" "$work/$1" | cut -d' ' -f2-; }
moment() { awk -v start="$(cat "$work/$1.start")" -v n="$2" 'NR == n { print $1 - start }' "$work/$1"; }
field() { answer "$1" "$2" | jq -r "$3"; }

# --- measuring -------------------------------------------------------------------------------------------------------

echo "measuring the launch" >&2
# A first run leaves a player who has been through the story's start, so that the next launch goes to the hall. A
# copy of that player is one who comes back with the day's sign-in still to take; the player itself takes it, so that
# its next launch is a return later the same day.
printf 'hall\nwait 2\n' | drive setup --data "$work/player"
cp -r "$work/player" "$work/signing"
printf 'until window SignView\nuntil rest\ntap SignView sureBtn\nuntil closed SignView\nuntil rest\n' |
  drive signed --data "$work/player"
# Frame by frame: the first picture is the first frame that draws anything, and is the Kth frame.
{
  echo stats
  for ((frame = 1; frame < LAUNCH_FRAMES; ++frame)); do printf 'wait %s\nstats\n' "$FRAME_SECONDS"; done
} | drive picture --data "$work/player" --draw
read -r first_picture picture_frame < <(
  awk -v start="$(cat "$work/picture.start")" '
    /"frames":/ { ++frame }
    /"draw_calls_max":[1-9]/ { print $1 - start, frame; exit }' "$work/picture")
[[ -n $first_picture ]] || { echo "nothing was drawn in the first $LAUNCH_FRAMES frames" >&2; exit 1; }
# Straight on to the hall at rest. The real game waits out its timers in real time, so the hall is ready when the
# slower of the two has passed since the first picture: the game time of the frames in between, or their wall time.
# Answers: 1 the first frame; 3 the frames until the hall shows; 5 the frames from there until it is at rest.
launch_script='stats\nuntil window HallView\nstats\nuntil rest\nstats\n'
printf "$launch_script" | drive launch --data "$work/player" --draw
printf "$launch_script" | drive launch_signing --data "$work/signing" --draw
# since_picture LAUNCH ANSWER FRAMES: seconds from the first picture to that answer, FRAMES frames after the launch's
# first.
since_picture() {
  awk -v p="$first_picture" -v k="$picture_frame" -v f="$3" -v s="$FRAME_SECONDS" \
    -v w="$(awk -v a="$(moment "$1" 1)" -v b="$(moment "$1" "$2")" 'BEGIN { print b - a }')" \
    'BEGIN { g = (1 + f - k) * s; print p + (w > g ? w : g) }'
}
# at_rest LAUNCH: seconds from the launch until its hall is at rest.
at_rest() { since_picture "$1" 4 "$(($(field "$1" 3 .frames) + $(field "$1" 5 .frames)))"; }
hall_shown=$(since_picture launch 2 "$(field launch 3 .frames)")
hall_ready=$(at_rest launch)
hall_signing=$(at_rest launch_signing)

echo "measuring the hall" >&2
printf 'hall\nwait 3\nstats\n' | drive hall --data "$work/player" --draw
hall_mb=$(field hall 3 .rss_mb)

echo "measuring levels without drawing" >&2
# One launch for each level: the figures of its play alone, and the wall-clock time that play took.
for level in "${CASCADE_LEVELS[@]}"; do
  printf 'board %d\nstats\nplay\nstats\n' "$level" | drive "logic$level" --seed 7
done
logic_p99=0 logic_seconds=0 logic_wall=0
for level in "${CASCADE_LEVELS[@]}"; do
  logic_p99=$(awk -v a="$logic_p99" -v b="$(field "logic$level" 4 .update_ms.p99)" 'BEGIN { print (a > b ? a : b) }')
  logic_seconds=$(awk -v a="$logic_seconds" -v f="$(field "logic$level" 4 .frames)" -v s="$FRAME_SECONDS" \
    'BEGIN { print a + f * s }')
  logic_wall=$(awk -v a="$logic_wall" -v b="$(moment "logic$level" 2)" -v c="$(moment "logic$level" 3)" \
    'BEGIN { print a + c - b }')
done
speed=$(awk -v g="$logic_seconds" -v w="$logic_wall" 'BEGIN { print g / w }')

echo "measuring the largest board without drawing" >&2
# Stones along its sides and its bottom, which the blasts beside them break, and a goal that the moves never meet.
large="$work/large/Levels/MainMap"
mkdir -p "$large"
{
  printf '[config]\n[row_count]%d[row_count]\n[column_count]%d[column_count]\n' "$LARGE_SIDE" "$LARGE_SIDE"
  printf '[color_count]5[color_count]\n[moves_total]30[moves_total]\n[config]\n[target_s0]9999[target_s0]\n'
  printf '[screen]\n[middle]\n'
  awk -v n="$LARGE_SIDE" 'BEGIN {
    for (row = 0; row < n; ++row) {
      line = ""
      for (column = 0; column < n; ++column) {
        line = line (column ? ", " : "") (row == n - 1 || column == 0 || column == n - 1 ? "stone_1" : "normal_*")
      }
      print line
    }
  }'
  printf '[middle]\n[screen]\n'
} >"$large/level_001_$LARGE_LEVEL.txt"
large_p99=0 large_worst=0
for seed in "${LARGE_SEEDS[@]}"; do
  printf 'board %d\nstats\nplay %d\nstats\n' "$LARGE_LEVEL" "$LARGE_MOVES" |
    drive "large$seed" --seed "$seed" --overlay "$work/large"
  large_p99=$(awk -v a="$large_p99" -v b="$(field "large$seed" 4 .update_ms.p99)" 'BEGIN { print (a > b ? a : b) }')
  large_worst=$(awk -v a="$large_worst" -v b="$(field "large$seed" 4 .update_ms.max)" 'BEGIN { print (a > b ? a : b) }')
done

echo "measuring drawn levels" >&2
for level in "${DRAWN_LEVELS[@]}"; do
  cp -r "$work/player" "$work/player$level"
  printf 'level %d\nstats\nplay\nstats\n' "$level" | drive "draw$level" --data "$work/player$level" --seed 7 --draw
done
# The greatest over the drawn plays of a field of their figures.
over_plays() {
  local level
  for level in "${DRAWN_LEVELS[@]}"; do field "draw$level" 4 "$1"; done | sort -g | tail -1
}
draw_p50=$(over_plays .draw_ms.p50)
draw_p99=$(over_plays .draw_ms.p99)
draw_calls=$(over_plays .draw_calls_max)
level_mb=$(over_plays .rss_mb)

echo "measuring reading" >&2
printf 'book %d\nstats\nread\nread\nstats\n' "$BOOK" | drive book --data "$work/player" --draw
# The drive tool times updating and drawing apart; their greatest sum bounds the worst whole frame.
read_worst=$(cut -d' ' -f2- "$work/book" | jq -s '[.[] | select(.frames != null)][1] | .update_ms.max + .draw_ms.max')
book_mb=$(field book 5 .rss_mb)

rebuild="not measured" clean_build="not measured"
if ((times_build)); then
  echo "timing a rebuild after touching one .cpp" >&2
  touched="$root/src/ui/hall/HallViewWallet.cpp"
  touch "$touched"
  start=$(now)
  CCACHE_DISABLE=1 cmake --build "$root/build/release" --target zorvik zorvik-drive >/dev/null
  rebuild=$(awk -v a="$start" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }')
  echo "timing ./run.sh --build-only in a fresh clone, with no compiler cache" >&2
  git clone --quiet "$root" "$work/clone"
  start=$(now)
  (cd "$work/clone" && CCACHE_DISABLE=1 JOBS=${JOBS:-8} ./run.sh --build-only >/dev/null)
  clean_build=$(awk -v a="$start" -v b="$(now)" 'BEGIN { printf "%.1f", (b - a) / 60 }')
fi

# --- the table -------------------------------------------------------------------------------------------------------

# row FIGURE TARGET MEASURED [LIMIT VALUE]...: a miss when any VALUE is above its LIMIT.
row() {
  local figure=$1 target=$2 measured=$3 mark=""
  shift 3
  while (($# >= 2)); do
    [[ $2 =~ ^[0-9.]+$ ]] && awk -v l="$1" -v v="$2" 'BEGIN { exit !(v > l) }' && mark="MISS"
    shift 2
  done
  printf '| %s | %s | %s | %s |\n' "$figure" "$target" "$measured" "$mark"
}
fixed() { printf "%.${2:-2}f" "$1"; }

echo "| figure | target | measured | miss |"
echo "|---|---|---|---|"
row "first picture; hall ready" "0.7 s; 1.5 s" \
  "$(fixed "$first_picture") s; $(fixed "$hall_ready") s (shown at $(fixed "$hall_shown") s; at rest with the day's sign-in at $(fixed "$hall_signing") s)" \
  0.7 "$first_picture" 1.5 "$hall_ready"
row "game logic in a frame, in heavy cascades" "p99 1 ms" "p99 $(fixed "$logic_p99") ms" 1 "$logic_p99"
row "game logic in a frame, on a 32 x 32 board" "p99 1 ms; worst 8 ms" \
  "p99 $(fixed "$large_p99") ms; worst $(fixed "$large_worst" 1) ms" 1 "$large_p99" 8 "$large_worst"
row "drawing a level frame" "p50 9 ms; p99 16 ms" "p50 $(fixed "$draw_p50" 1) ms; p99 $(fixed "$draw_p99" 1) ms" \
  9 "$draw_p50" 16 "$draw_p99"
row "draw calls in a level frame" "40" "$draw_calls" 40 "$draw_calls"
row "worst frame while reading, saves included" "33 ms" "$(fixed "$read_worst" 1) ms" 33 "$read_worst"
row "memory in the hall; in a level or book" "200 MiB; 256 MiB" \
  "$(fixed "$hall_mb" 0) MiB; $(fixed "$level_mb" 0) MiB, $(fixed "$book_mb" 0) MiB" \
  200 "$hall_mb" 256 "$level_mb" 256 "$book_mb"
# Faster than the target is the good side here, so the mark is worked out the other way round.
speed_mark=$(awk -v v="$speed" 'BEGIN { if (v < 200) print "MISS" }')
printf '| %s | %s | %s | %s |\n' "play without drawing" "200 x real time" "$(fixed "$speed" 0) x" "$speed_mark"
row "./run.sh from a clean checkout; rebuild after one .cpp" "8 min; 10 s" "$clean_build min; $rebuild s" \
  8 "$clean_build" 10 "$rebuild"
