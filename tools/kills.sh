#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it plays and saves, again and again on one data folder; and, one
# kill in two, just after a price is paid whose goods are saved in another file: a purchase, a chapter opened with a
# ticket, the heroine's name. After each kill every save file is whole, what was paid for is there exactly when the
# price is, and the game must start on the folder with every save file read: no file set aside as ".bad", no caught
# exception and no missing name.
#   tools/kills.sh [--kills N] [--drive PATH] [--seed S]
# Defaults: 200 kills on build/release. See docs/testing.md.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
kills=200
drive=
seed=1
# How long a run lives before its kill, in tenths of a second of real time: from the first frames to well into saving.
shortest=2
longest=40

while (($#)); do
  case $1 in
    --kills) kills=$2; shift ;;
    --drive) drive=$2; shift ;;
    --seed) seed=$2; shift ;;
    *) echo "usage: $0 [--kills N] [--drive PATH] [--seed S]" >&2; exit 2 ;;
  esac
  shift
done

source "$root/scripts/common.sh"
drive=$(drive_tool "$drive")
level_files=("$root"/content/levels/level_001_*.txt)
level_count=${#level_files[@]}
goods="$root/content/tables/good.json"
mapfile -t pack_ids < <(jq -r '.[] | select(.type == 1) | .googleId' "$goods")
free_goods=$(jq -c '[.[] | select(.price_en == 0) | .goodId | tostring]' "$goods")
good_limits=$(jq -c 'map(select(.buyCount > 0) | {key: (.goodId | tostring), value: .buyCount}) | from_entries' "$goods")
export TZ=UTC
RANDOM=$seed

work=$(mktemp -d /tmp/zorvik-kills.XXXXXX)
data="$work/data"
mkdir "$data"
victim=
cleanup() {
  if [[ -n $victim ]]; then kill -9 "$victim" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fault() {
  local kept
  kept=$(mktemp -d /tmp/zorvik-kills-fault.XXXXXX)
  cp -r "$work/." "$kept/"
  echo "FAULT after kill $1 (seed $2): $3" >&2
  echo "the data folder, the last script and the logs are in $kept" >&2
  exit 1
}

# What a run does until it is killed: by turns the hall's controls, a level played out, a book read, and a purchase
# that the store answers twice, and then with answers that no purchase asked for, with random taps in between; all of
# them save.
victim_script() {
  case $(($1 % 4)) in
    0) printf 'hall\nmonkey 100000\n' ;;
    1) printf 'level %d\nplay\nhall\nmonkey 100000\n' $(($1 / 4 % level_count + 1)) ;;
    2) printf 'book %d\nread\nmonkey 100000\n' $((1001 + $1 / 4 % 2)) ;;
    3) printf 'native pay never\nhall\nshow ShopView\nwait 1\ntap ShopView buyBtn\n%s\nmonkey 100000\n' \
      "$(printf 'native send OnPayCallback 0,%s\n' "${pack_ids[@]}" "${pack_ids[@]}")" ;;
  esac
}

# The seams. Each run starts from a copy of a folder made once: "fresh" is a new player's, back in the hall from the
# first page; "chapter_end" has read the first chapter of book 1001, so that the book opens on its next-chapter window.
# A seam's script pays on its line `pay_line`; the run is killed up to `seam_ms` after that line's answer, while the
# files of the price and of what it buys may be on their way to the disk.
seam_ms=60
starter_pack=1101
starter_diamonds=$(jq --argjson good $starter_pack \
  '.[] | select(.goodId == $good) | [.rewardId1, .rewardCount1], [.rewardId2, .rewardCount2] | select(.[0] == 1013) | .[1]' \
  "$root/content/tables/good.json")
chapter_tickets=$(jq '.[] | select(.bookID == 1001 and .chapterID == 2) | .ticket' "$root/content/tables/chapter.json")
player_name=Ada

# Makes the folder $1 from a copy of the folder $2, if given, with the drive script on standard input.
make_template() {
  mkdir "$work/$1"
  [[ -z ${2:-} ]] || cp -r "$work/$2/." "$work/$1/"
  cat >"$work/$1.drive"
  "$drive" --data "$work/$1" --seed "$seed" "$work/$1.drive" >"$work/$1.out" 2>"$work/$1.log" ||
    { echo "the folder $1 could not be made: $(tail -1 "$work/$1.out")" >&2; exit 1; }
}
printf 'hall\n' | make_template fresh
printf 'book 1001\nread\nuntil window NextChapterView\nuntil window RewardView\nwait 1\ntap RewardView rewardBtn
until closed RewardView\nhall\n' | make_template chapter_end fresh

# The seam of a kill, its template and its script.
seam_of() {
  case $(($1 % 6)) in
    3) echo purchase ;;
    4) echo ticket ;;
    5) echo naming ;;
  esac
}
seam_template() {
  [[ $1 == ticket ]] && echo chapter_end || echo fresh
}
pay_line() {
  case $1 in
    purchase) echo 8 ;;
    ticket) echo 4 ;;
    naming) echo 5 ;;
  esac
}
seam_script() {
  case $1 in
    purchase) printf 'hall\ntap HallView diamondAddBtn\nuntil window ShopView\nwait 1.5\ntap ShopView giftItem(Clone)[0]/buyBtn
until window PurchaseSheet\nwait 0.5\ntap PurchaseSheet buyBtn\nuntil window RewardView\nwait 1\ntap RewardView rewardBtn
until closed RewardView\nwait 100000\n' ;;
    ticket) printf 'book 1001\nuntil window NextChapterView\nwait 1\ntap NextChapterView continueBtn\nuntil closed NextChapterView
read 3\nwait 100000\n' ;;
    naming) printf 'book 1001\nread 3\ntap StoryView nameInput\ntype %s\ntap StoryView sureNameBtn\nread 3\nwait 100000\n' \
      "$player_name" ;;
  esac
}

# What a file holds, by a jq filter, from the folder $1.
held() {
  jq -r "$2" "$1/$3"
}
# Empty when the folder $2 holds, after a kill in the seam $1, what the folder $3 held before it, or paid and got.
seam_fault() {
  local after=$2 before=$3
  case $1 in
    purchase)
      local paid got bought
      paid=$(($(held "$after" '.payCount // 0' common) - $(held "$before" '.payCount // 0' common)))
      bought=$(($(held "$after" ".goodBuyMap.\"$starter_pack\" // 0" common) - $(held "$before" ".goodBuyMap.\"$starter_pack\" // 0" common)))
      got=$(($(held "$after" '.itemDic."1013".RemainCount // 0' item) - $(held "$before" '.itemDic."1013".RemainCount // 0' item)))
      [[ "$paid $bought $got" == "0 0 0" || "$paid $bought $got" == "1 1 $starter_diamonds" ]] ||
        echo "the starter pack: $paid more payments, $bought more bought, $got more diamonds (one payment brings $starter_diamonds)"
      ;;
    ticket)
      local spent locked
      spent=$(($(held "$before" '.itemDic."1014".RemainCount // 0' item) - $(held "$after" '.itemDic."1014".RemainCount // 0' item)))
      locked=$(held "$after" '.lockChapterDic."2" | if . == null then true else . end' allbook/book_1001)
      [[ "$spent $locked" == "0 true" || "$spent $locked" == "$chapter_tickets false" ]] ||
        echo "chapter 2 of book 1001: $spent tickets spent (it costs $chapter_tickets), and locked is $locked"
      ;;
    naming)
      local read named
      read=$(held "$after" '.nodeReadRecordDic."1_10_50" // false' allbook/book_1001)
      named=$(held "$after" "[.. | objects | select(.roleName? == \"$player_name\")] | length" role)
      [[ $read == false || $named -ge 1 ]] ||
        echo "the page after the naming was saved, but no role is named $player_name"
      ;;
  esac
}

# Every purchase paid is counted once, with its good, in the same record: so the purchases equal the goods counted,
# less the free gifts that are claimed without paying, and no good is counted beyond its limit. In the folder $1.
purchases_add_up() {
  [[ -f $1/common ]] || return 0
  jq -e --argjson free "$free_goods" --argjson limits "$good_limits" '
    (.goodBuyMap // {}) as $counts
    | (.payCount // 0) == ([$counts | to_entries[] | select(.key as $id | $free | index($id) | not) | .value] | add // 0)
      and all($limits | to_entries[]; ($counts[.key] // 0) <= .value)' "$1/common" >/dev/null
}

printf 'hall\nstate\n' >"$work/check.drive"
started=$SECONDS
for ((kill = 1; kill <= kills; kill++)); do
  run_seed=$((seed * 100000 + kill))
  seam=$(seam_of "$kill")
  if [[ -n $seam ]]; then
    folder="$work/seam"
    rm -rf "$folder"
    cp -r "$work/$(seam_template "$seam")" "$folder"
    seam_script "$seam" >"$work/victim.drive"
  else
    folder=$data
    victim_script "$kill" >"$work/victim.drive"
  fi
  if [[ -n $seam ]] && ((RANDOM % 2)); then
    # The drive tool runs no frame while it waits for a command, so a run fed no more than the line that pays is frozen
    # in the instant after the payment, whatever the game would do next; the kill then comes as its writes land.
    rm -f "$work/feed"
    mkfifo "$work/feed"
    "$drive" --data "$folder" --seed "$run_seed" <"$work/feed" >"$work/victim.out" 2>"$work/victim.log" &
    victim=$!
    exec 3>"$work/feed"
    head -n "$(pay_line "$seam")" "$work/victim.drive" >&3
  else
    "$drive" --data "$folder" --seed "$run_seed" "$work/victim.drive" >"$work/victim.out" 2>"$work/victim.log" &
    victim=$!
  fi
  if [[ -n $seam ]]; then
    until (($(wc -l <"$work/victim.out") >= $(pay_line "$seam"))); do
      kill -0 "$victim" 2>/dev/null || break
      sleep 0.002
    done
    grep -q '"ok":false' "$work/victim.out" &&
      fault "$kill" "$run_seed" "the $seam run failed before its kill: $(grep -m1 '"ok":false' "$work/victim.out")"
    sleep "0.$(printf '%03d' $((RANDOM % seam_ms)))"
  else
    tenths=$((RANDOM % (longest - shortest + 1) + shortest))
    sleep "$((tenths / 10)).$((tenths % 10))"
  fi
  kill -9 "$victim" 2>/dev/null || fault "$kill" "$run_seed" "the run ended before its kill: $(tail -1 "$work/victim.out")"
  wait "$victim" 2>/dev/null || true
  victim=
  exec 3>&-

  bad=$(find "$folder" -name '*.bad')
  [[ -z $bad ]] || fault "$kill" "$run_seed" "a save file was set aside: $bad"
  # Drafts (*.tmp) are never read, the log may end mid-line, and the journal of a group is no JSON; every other file
  # is a whole JSON document.
  while IFS= read -r -d '' file; do
    jq empty "$file" 2>/dev/null || fault "$kill" "$run_seed" "$file is not whole JSON"
  done < <(find "$folder" -type f ! -name '*.tmp' ! -name 'log.txt' ! -name saves.journal -print0)
  # Killed halfway through a group, the files add up once the start has finished it.
  journal_left=0
  [[ -e $folder/saves.journal ]] && journal_left=1
  if ((!journal_left)) && ! purchases_add_up "$folder"; then
    fault "$kill" "$run_seed" "the purchases counted do not add up: $(jq -c '{payCount, goodBuyMap}' "$folder/common")"
  fi
  status=0
  timeout 300 "$drive" --data "$folder" --seed "$run_seed" "$work/check.drive" >"$work/check.out" 2>"$work/check.log" ||
    status=$?
  ((status == 0)) || fault "$kill" "$run_seed" "the game did not start on the folder (status $status): $(tail -1 "$work/check.out")"
  bad=$(find "$folder" -name '*.bad')
  [[ -z $bad ]] || fault "$kill" "$run_seed" "a save file was set aside at the start: $bad"
  [[ -e $folder/saves.journal ]] && fault "$kill" "$run_seed" "the start left the journal of a group unfinished"
  if ((journal_left)) && ! purchases_add_up "$folder"; then
    counts=$(jq -c '{payCount, goodBuyMap}' "$folder/common")
    fault "$kill" "$run_seed" "the purchases counted do not add up once the start finished a group: $counts"
  fi
  # A price may reach the disk with a note of what it buys, which the game finishes as it starts: so a seam is judged
  # on the files as the next start leaves them, which is what the player finds.
  if [[ -n $seam ]]; then
    problem=$(seam_fault "$seam" "$folder" "$work/$(seam_template "$seam")")
    [[ -z $problem ]] || fault "$kill" "$run_seed" "after a kill in the $seam: $problem"
  fi
  ((kill % 10 == 0)) && echo "kills: $kill of $kills, $((SECONDS - started)) s"
done
echo "kills: all $kills passed in $((SECONDS - started)) s; the folder holds $(find "$data" -type f | wc -l) files"
