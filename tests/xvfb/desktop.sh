#!/usr/bin/env bash
# desktop.sh ZORVIK [SHOTS_DIR]
# The game itself in a real window of a virtual X server: real mouse clicks take the new player from the story's
# start to the hall, the window is resized and still drawn, letterboxed, and closing it as a window manager does ends
# the game with status 0 and a log without errors. The screenshots are kept in SHOTS_DIR when it is given.
set -euo pipefail
game=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
shots=${2:-$work/shots}
mkdir -p "$shots"

fail() {
  echo "desktop.sh: $*" >&2
  [[ -f $work/log.txt ]] && tail -n 20 "$work/log.txt" >&2
  exit 1
}

cleanup() {
  [[ -n ${game_pid:-} ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n ${server_pid:-} ]] && kill "$server_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display number of its own, so that tests running side by side do not meet.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.txt" &
server_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.txt")"
export DISPLAY=:$(cat "$work/display")
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
# A virtual server has no sound card either.
export SDL_AUDIODRIVER=dummy
# Under the sanitizers, the desktop's own libraries (D-Bus, the GL driver) leave allocations behind at exit that are
# not the game's; the windowless tests check the game's own memory.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

"$game" --data "$work/data" >"$work/log.txt" 2>&1 &
game_pid=$!
window=$(timeout 30 xdotool search --sync --name '^Zorvik$' | head -n 1 || true)
[[ -n $window ]] || fail "no window"

# shot NAME: the window as the X server has it; prints the file.
shot() {
  xwd -silent -id "$window" -out "$work/$1.xwd"
  python3 "$here/x11.py" png "$work/$1.xwd" "$shots/$1.png"
  echo "$work/$1.xwd"
}

# colours FILE X Y W H: the distinct colours in a rectangle of a shot.
colours() { python3 "$here/x11.py" colours "$@"; }

geometry() { eval "$(xdotool getwindowgeometry --shell "$window")"; }

# click X Y: a left click at a point of the game's 1080 x 1920 picture, which fills the window's width.
click() {
  geometry
  xdotool mousemove --window "$window" $(($1 * WIDTH / 1080)) $(($2 * WIDTH / 1080)) click 1
}

alive() { kill -0 "$game_pid" 2>/dev/null || fail "the game ended early"; }

# The story's first pages come after the loading screen: tap through them, draw a name and take it, read on a little,
# then leave the book by its back arrow for the hall and collect its first sign-in gift.
sleep 4
alive
for _ in $(seq 12); do
  click 540 1500
  sleep 0.4
done
story=$(shot story)
click 850 870
sleep 0.5
click 540 1060
sleep 1
for _ in $(seq 4); do
  click 540 1500
  sleep 0.4
done
click 80 80
sleep 4
click 540 1655
sleep 2
alive
geometry
hall=$(shot hall)
[[ $(colours "$hall" 0 0 "$WIDTH" "$HEIGHT") -gt 500 ]] || fail "the hall's shot is nearly blank"
cmp -s "$story" "$hall" && fail "the clicks changed nothing on the screen"

# A hall button: the daily tasks open over the hall, and their close button takes them away.
click 990 245
sleep 2
alive
tasks=$(shot tasks)
[[ $(colours "$tasks" 0 0 "$WIDTH" "$HEIGHT") -gt 500 ]] || fail "the tasks' shot is nearly blank"
click 974 255
sleep 1.5

# Wider than the picture: the game keeps its shape and letterboxes it, drawing the middle and leaving the sides plain.
# Moved to the corner first, so that the whole window stays on the screen and in the shot.
xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 1000 700
sleep 2
alive
resized=$(shot resized)
geometry
[[ $WIDTH -eq 1000 && $HEIGHT -eq 700 ]] || fail "the window is ${WIDTH}x$HEIGHT, not 1000x700"
python3 "$here/x11.py" size "$resized" | grep -qx '1000 700' || fail "the shot is not of the whole window"
picture_width=$((700 * 1080 / 1920))
side=$(((1000 - picture_width) / 2))
[[ $(colours "$resized" $side 0 "$picture_width" 700) -gt 500 ]] || fail "the resized picture is nearly blank"
[[ $(colours "$resized" 0 0 $((side - 4)) 700) -le 2 ]] || fail "the left bar is not plain"
[[ $(colours "$resized" $((1000 - side + 4)) 0 $((side - 4)) 700) -le 2 ]] || fail "the right bar is not plain"

python3 "$here/x11.py" close "$window"
status=0
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not close"
wait "$game_pid" || status=$?
game_pid=
((status == 0)) || fail "the game ended with status $status"
grep -iE 'error|exception' "$work/log.txt" "$work/data/log.txt" && fail "the log has errors"
echo "desktop.sh: clicked, resized and closed with status 0"
