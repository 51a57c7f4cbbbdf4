#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it plays and saves, again and again on one data folder; and, one
# kill in two, just after a price is paid whose goods are saved in another file: a purchase, a chapter opened with a
# ticket, the heroine's name. After each kill every save file is whole, what was paid for is there exactly when the
# price is, and the game must start on the folder with every save file read: no file set aside as ".bad", no caught
# exception and no missing name.
# Then it sweeps each seam: one kill at each step (--step MS, 1 by default) from 0 to 30 ms (--sweep MS) after the line
# that pays. A save lands here within a few milliseconds, before the first kill of the sweep can; --slow-flush MS makes
# every flush of the game wait that long first, as a slow phone's storage would, so that the kills fall between the
# files of one save.
#   tools/kills.sh [--kills N] [--step MS] [--sweep MS] [--slow-flush MS] [--drive PATH] [--seed S]
# Defaults: 200 kills on build/release, and the sweep. See docs/testing.md.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
kills=200
drive=
seed=1
# How long a run lives before its kill, in tenths of a second of real time: from the first frames to well into saving.
shortest=2
longest=40
# The sweep: from 0 to sweep_ms after the paying line, in steps of `step` ms.
sweep_ms=30
step=1
slow_flush_ms=0

while (($#)); do
  case $1 in
    --kills) kills=$2; shift ;;
    --drive) drive=$2; shift ;;
    --seed) seed=$2; shift ;;
    --step) step=$2; shift ;;
    --sweep) sweep_ms=$2; shift ;;
    --slow-flush) slow_flush_ms=$2; shift ;;
    *) echo "usage: $0 [--kills N] [--step MS] [--sweep MS] [--slow-flush MS] [--drive PATH] [--seed S]" >&2; exit 2 ;;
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

# The victim runs with this before its command: the flushes slowed down, or nothing.
victim_env=()
if ((slow_flush_ms > 0)); then
  g++ -std=c++20 -O2 -shared -fPIC -o "$work/slow_flush.so" "$root/tools/kills/slow_flush.cpp" -ldl
  victim_env=(env LD_PRELOAD="$work/slow_flush.so" ZORVIK_SLOW_FLUSH_MS="$slow_flush_ms")
fi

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

# Makes the folder $1 from a copy of the folder $2, if given, with the drive script on standard input and the drive
# tool's options $3.
make_template() {
  mkdir "$work/$1"
  [[ -z ${2:-} ]] || cp -r "$work/$2/." "$work/$1/"
  cat >"$work/$1.drive"
  # shellcheck disable=SC2086
  "$drive" --data "$work/$1" --seed "$seed" ${3:-} "$work/$1.drive" >"$work/$1.out" 2>"$work/$1.log" ||
    { echo "the folder $1 could not be made: $(tail -1 "$work/$1.out")" >&2; exit 1; }
}
# Book 1002 in two chapters, the first with a choice at a price: the paid choice's own small book.
overlay="$work/overlay"
mkdir -p "$overlay/Json/BookTxt/1002"
printf '{10}\n[scene 202_1]\n"The clock struck eleven."\n{\n"Which way home?"\n"By the river."[choice1 20]
"Over the bridge."[choice2 20]\n}\n{0}\n\n{20}\n[scene 202_1]\n"The square emptied."[jump 2010]\n{0}\n' \
  >"$overlay/Json/BookTxt/1002/chapter_1.txt"
printf '{10}\n[scene 202_1]\n"Midnight came."[jump -1]\n{0}\n' >"$overlay/Json/BookTxt/1002/chapter_2.txt"
printf '[{"pay_point": "1002_1_10_20_2", "diamond": 12, "isExchange": true}]' >"$overlay/Json/pay_node.json"
printf 'hall\n' | make_template fresh
printf 'book 1001\nread\nuntil window NextChapterView\nuntil window RewardView\nwait 1\ntap RewardView rewardBtn
until closed RewardView\nhall\n' | make_template chapter_end fresh
printf 'book 1001\nread 1\nhall\nwait 1\n' | make_template read_one fresh
printf 'book 1002\nread 1\nexpect node 1_10_20\nwait 1\n' | make_template choice fresh "--overlay $overlay"
choice_point=1002_1_10_20_2
choice_price=12
look=1203
look_price=8
promotion=102
promotion_good=302
hammers_of_unlock=2

# The seam of a kill, its template and its script.
seam_of() {
  case $(($1 % 6)) in
    3) echo purchase ;;
    4) echo ticket ;;
    5) echo naming ;;
  esac
}
# Every seam, for the sweep.
all_seams=(promotion_after_book promotion_first_hall purchase unlock_gift level_won ticket choice wardrobe naming)
seam_template() {
  case $1 in
    ticket) echo chapter_end ;;
    promotion_*) echo read_one ;;
    choice) echo choice ;;
    *) echo fresh ;;
  esac
}
# The options of every run on the seam's folder.
seam_options() {
  [[ $1 == choice ]] && echo "--overlay $overlay" || true
}
pay_line() {
  case $1 in
    purchase) echo 8 ;;
    ticket) echo 4 ;;
    naming) echo 6 ;;
    promotion_after_book) echo 9 ;;
    promotion_first_hall) echo 10 ;;
    unlock_gift) echo 1 ;;
    level_won) echo 2 ;;
    choice) echo 3 ;;
    wardrobe) echo 8 ;;
  esac
}
seam_script() {
  case $1 in
    purchase) printf 'hall\ntap HallView diamondAddBtn\nuntil window ShopView\nwait 1.5\ntap ShopView giftItem(Clone)[0]/buyBtn
until window PurchaseSheet\nwait 0.5\ntap PurchaseSheet buyBtn\nuntil window RewardView\nwait 1\ntap RewardView rewardBtn
until closed RewardView\nwait 100000\n' ;;
    ticket) printf 'book 1001\nuntil window NextChapterView\nwait 1\ntap NextChapterView continueBtn\nuntil closed NextChapterView
read 3\nwait 100000\n' ;;
    naming) printf 'book 1001\nread 3\nwait 1\ntap StoryView nameInput\ntype %s\ntap StoryView sureNameBtn\nread 3\nwait 100000\n' \
      "$player_name" ;;
    promotion_after_book) printf 'native pay success\nbook 1001\nread 1\nhall\nwait 1\ntap HallView rightOpenArrowBtn\nwait 1
tap HallView %s/icon\ntap PromotionPopWindPackView buyBtn\nwait 100000\n' $promotion ;;
    promotion_first_hall) printf 'native pay success\nskip-clock 86400\nrestart\nuntil window SignView\nwait 1.5
tap SignView sureBtn\nwait 2\nuntil window PromotionPopWindPackView\nwait 0.5\ntap PromotionPopWindPackView buyBtn
wait 100000\n' ;;
    unlock_gift) printf 'level 7\nwait 100000\n' ;;
    level_won) printf 'level 1\nplay\nwait 100000\n' ;;
    choice) printf 'book 1002\nwait 3\ntap StoryView dialogueNoRoleObj/options/optionItem2\nwait 100000\n' ;;
    wardrobe) printf 'book 1001\nwait 3\ntap StoryView clothBtn\nuntil window GarderobeView\nwait 3
tap GarderobeView showItemsInfo[2]/showItemChooseBtn\nwait 0.5\ntap GarderobeView buyAndSaveBtn\nwait 100000\n' ;;
  esac
}

# What a file holds, by a jq filter, from the folder $1.
held() {
  jq -r "$2" "$1/$3"
}
# How much the filter $3 of the file $4 grew from the folder $2 to the folder $1.
grown() {
  echo $(($(held "$1" "$3" "$4") - $(held "$2" "$3" "$4")))
}
# Empty when the folder $1 holds what the ledger's field $3 records as bought for $4 diamonds, once paid from the
# folder $2's, or neither; $5 names it.
bought_with_diamonds() {
  local spent owned
  spent=$((-$(grown "$1" "$2" '.itemDic."1013".RemainCount // 0' item)))
  owned=$(held "$1" "$3 // false" pay)
  [[ "$spent $owned" == "0 false" || "$spent $owned" == "$4 true" ]] ||
    echo "$5: $spent diamonds spent (it costs $4), and bought is $owned"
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
    promotion_*)
      local paid bought marked got
      paid=$(grown "$after" "$before" '.payCount // 0' common)
      bought=$(grown "$after" "$before" ".goodBuyMap.\"$promotion_good\" // 0" common)
      marked=$(grown "$after" "$before" ".PromotionData.\"$promotion\".getTimes // 0" promotoion)
      got=$(grown "$after" "$before" '.itemDic."1001".RemainCount // 0' item)
      [[ "$paid $bought $marked $got" == "0 0 0 0" || "$paid $bought $marked $got" == "1 1 1 2" ]] ||
        echo "the pack of promotion $promotion: $paid more payments, $bought more bought, bought $marked more times, $got more hammers (it brings 2)"
      ;;
    unlock_gift)
      local got marked
      got=$(grown "$after" "$before" '.itemDic."1001".RemainCount // 0' item)
      marked=$(held "$after" '.PropUnlockPresent.Hammer // false' eliminate)
      [[ "$got $marked" == "0 false" || "$got $marked" == "$hammers_of_unlock true" ]] ||
        echo "the hammer's unlock gift: $got more hammers (it gives $hammers_of_unlock), and marked given is $marked"
      ;;
    level_won)
      local reached tickets diamonds
      reached=$(grown "$after" "$before" '.lastLevel // 0' eliminate)
      tickets=$(grown "$after" "$before" '.itemDic."1014".RemainCount // 0' item)
      diamonds=$(grown "$after" "$before" '.itemDic."1013".RemainCount // 0' item)
      [[ ($reached == 0 && $tickets == 0 && $diamonds == 0) || ($reached == 1 && $tickets -gt 0 && $diamonds -gt 0) ]] ||
        echo "level 1: $reached more levels reached, $tickets more tickets, $diamonds more diamonds"
      ;;
    choice) bought_with_diamonds "$after" "$before" ".payNodeDic.\"$choice_point\"" $choice_price "the choice $choice_point" ;;
    wardrobe) bought_with_diamonds "$after" "$before" ".apprearancePayDic.\"$look\"" $look_price "the look $look" ;;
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

# Runs the victim's script, of the seam $1 if any, on the folder $2 with the seed $3, and kills it: for a seam, $4 ms
# after the answer to its paying line, frozen there when $5 is 1; otherwise after 0.2 to 4 s.
run_and_kill() {
  local seam=$1 folder=$2 run_seed=$3 ms=${4:-} frozen=${5:-0} options=
  [[ -z $seam ]] || options=$(seam_options "$seam")
  # Emptied before the victim starts, so that the wait for its paying line never counts the answers of the run before
  # (or finds no file yet).
  : >"$work/victim.out"
  if ((frozen)); then
    # The drive tool runs no frame while it waits for a command, so a run fed no more than the line that pays is frozen
    # in the instant after the payment, whatever the game would do next; the kill then comes as its writes land.
    rm -f "$work/feed"
    mkfifo "$work/feed"
    # shellcheck disable=SC2086
    "${victim_env[@]}" "$drive" --data "$folder" --seed "$run_seed" $options <"$work/feed" >"$work/victim.out" \
      2>"$work/victim.log" &
    victim=$!
    exec 3>"$work/feed"
    head -n "$(pay_line "$seam")" "$work/victim.drive" >&3
  else
    # shellcheck disable=SC2086
    "${victim_env[@]}" "$drive" --data "$folder" --seed "$run_seed" $options "$work/victim.drive" >"$work/victim.out" \
      2>"$work/victim.log" &
    victim=$!
  fi
  if [[ -n $seam ]]; then
    until (($(wc -l <"$work/victim.out") >= $(pay_line "$seam"))); do
      kill -0 "$victim" 2>/dev/null || break
      sleep 0.001
    done
    grep -q '"ok":false' "$work/victim.out" &&
      fault "$kill" "$run_seed" "the $seam run failed before its kill: $(grep -m1 '"ok":false' "$work/victim.out")"
    sleep "$(awk -v ms="$ms" 'BEGIN { printf "%.4f", ms / 1000 }')"
  else
    tenths=$((RANDOM % (longest - shortest + 1) + shortest))
    sleep "$((tenths / 10)).$((tenths % 10))"
  fi
  kill -9 "$victim" 2>/dev/null || fault "$kill" "$run_seed" "the run ended before its kill: $(tail -1 "$work/victim.out")"
  wait "$victim" 2>/dev/null || true
  victim=
  if ((frozen)); then exec 3>&-; fi
}

# After a kill on the folder $2 (in the seam $1, if any): the next start must read every file, and the files as it
# leaves them must be whole and agree with one another and with the seam's check.
judge() {
  local seam=$1 folder=$2 run_seed=$3 options= status=0 bad
  [[ -z $seam ]] || options=$(seam_options "$seam")
  bad=$(find "$folder" -name '*.bad')
  [[ -z $bad ]] || fault "$kill" "$run_seed" "a save file was set aside: $bad"
  # shellcheck disable=SC2086
  timeout 300 "$drive" --data "$folder" --seed "$run_seed" $options "$work/check.drive" >"$work/check.out" \
    2>"$work/check.log" || status=$?
  ((status == 0)) || fault "$kill" "$run_seed" "the game did not start on the folder (status $status): $(tail -1 "$work/check.out")"
  bad=$(find "$folder" -name '*.bad')
  [[ -z $bad ]] || fault "$kill" "$run_seed" "a save file was set aside at the start: $bad"
  [[ -e $folder/saves.journal ]] && fault "$kill" "$run_seed" "the start left the journal of a group unfinished"
  # The start applies a whole journal and drops a torn one, so the files are judged as it leaves them. Drafts (*.tmp)
  # and the journal are never read as saves, the lock holds nothing, and the log may end mid-line; every other file is
  # a whole JSON document.
  while IFS= read -r -d '' file; do
    jq empty "$file" 2>/dev/null || fault "$kill" "$run_seed" "$file is not whole JSON"
  done < <(find "$folder" -type f ! -name '*.tmp' ! -name 'saves.journal' ! -name 'log.txt' ! -name 'folder.lock' -print0)
  purchases_add_up "$folder" ||
    fault "$kill" "$run_seed" "the purchases counted do not add up: $(jq -c '{payCount, goodBuyMap}' "$folder/common")"
  # A price may reach the disk with a note of what it buys, which the game finishes as it starts: so a seam is judged
  # on the files as the next start leaves them, which is what the player finds.
  if [[ -n $seam ]]; then
    problem=$(seam_fault "$seam" "$folder" "$work/$(seam_template "$seam")")
    [[ -z $problem ]] || fault "$kill" "$run_seed" "after a kill in the $seam: $problem"
    if cmp -s "$folder/item" "$work/$(seam_template "$seam")/item"; then ((++kept_before)); else ((++kept_after)); fi
  fi
}
kept_before=0
kept_after=0

# A seam's run on a fresh copy of its template.
seam_folder() {
  local folder="$work/seam"
  rm -rf "$folder"
  cp -r "$work/$(seam_template "$1")" "$folder"
  seam_script "$1" >"$work/victim.drive"
  echo "$folder"
}

started=$SECONDS
for ((kill = 1; kill <= kills; kill++)); do
  run_seed=$((seed * 100000 + kill))
  seam=$(seam_of "$kill")
  if [[ -n $seam ]]; then
    folder=$(seam_folder "$seam")
    run_and_kill "$seam" "$folder" "$run_seed" "$((RANDOM % seam_ms))" $((RANDOM % 2))
  else
    folder=$data
    victim_script "$kill" >"$work/victim.drive"
    run_and_kill "" "$folder" "$run_seed"
  fi
  judge "$seam" "$folder" "$run_seed"
  ((kill % 10 == 0)) && echo "kills: $kill of $kills, $((SECONDS - started)) s"
done
echo "kills: all $kills passed in $((SECONDS - started)) s; the folder holds $(find "$data" -type f | wc -l) files"

# The sweep: every seam killed at each step from 0 to sweep_ms after its paying line, by turns frozen there and not.
started=$SECONDS
swept=0
for seam in "${all_seams[@]}"; do
  steps=$(awk -v to="$sweep_ms" -v step="$step" 'BEGIN { for (ms = 0; ms <= to + 1e-9; ms += step) printf "%g ", ms }')
  kept_before=0
  kept_after=0
  for ms in $steps; do
    ((++kill))
    run_seed=$((seed * 100000 + kill))
    folder=$(seam_folder "$seam")
    run_and_kill "$seam" "$folder" "$run_seed" "$ms" $((swept % 2))
    judge "$seam" "$folder" "$run_seed"
    ((++swept))
  done
  echo "sweep: $seam passed at $(wc -w <<<"$steps") kills from 0 to $sweep_ms ms (the file \"item\" as before in" \
    "$kept_before, changed in $kept_after), $((SECONDS - started)) s"
done
echo "sweep: all $swept kills passed in $((SECONDS - started)) s"
