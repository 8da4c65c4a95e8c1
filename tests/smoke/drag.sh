#!/usr/bin/env bash
# Drags the real windows by their caption strips with synthetic (XTEST)
# motion, which refreshes none of SDL's cached pointer state: each window
# must end exactly where the pointer's movement puts it, and a drag with
# the right button must move nothing. The game window at scales 1 and 2;
# the name box, which must open centred and stay modal.
# Usage: drag.sh PATH/TO/tank-battle PATH/TO/name_box_probe
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
program=$1
name_box=$2

# Drags window $1 at ($2, $3) of its own by ($4, $5) in five steps with
# button $6, and expects it to have moved by ($7, $8).
expect_drag() {
  local window=$1 x=$2 y=$3 dx=$4 dy=$5 button=$6 want_dx=$7 want_dy=$8 before after
  read -r -a before <<<"$(window_position "$window")"
  drag "$button" $((before[0] + x)) $((before[1] + y)) "$dx" "$dy" 5
  read -r -a after <<<"$(window_position "$window")"
  [ $((after[0] - before[0])) -eq "$want_dx" ] && [ $((after[1] - before[1])) -eq "$want_dy" ] ||
    fail "button $button dragged by 5 x ($dx, $dy) moved the window from ${before[*]} to ${after[*]}," \
      "not by ($want_dx, $want_dy)"
}

for screen_and_width in 1280x1024:657 1920x1440:1314; do
  x_session_start "${screen_and_width%:*}"
  HOME="$work" XDG_DATA_HOME="$work/data" "$program" 2>"$work/program.err" &
  x_session_track $!
  game=$(window_named "Tank Battle") || fail "no game window appeared: $(cat "$work/program.err")"
  eval "$(xdotool getwindowgeometry --shell "$game")"
  [ "$WIDTH" -eq "${screen_and_width#*:}" ] || fail "the game window is $WIDTH wide on a ${screen_and_width%:*} screen"
  sleep 0.3
  expect_drag "$game" 200 12 12 8 1 60 40
  expect_drag "$game" 200 12 -9 -7 1 -45 -35
  expect_drag "$game" 200 12 12 8 3 0 0
done

"$name_box" >"$work/answer" 2>"$work/name_box.err" &
box_pid=$!
x_session_track "$box_pid"
box=$(window_named "Rank In!") || fail "no name box appeared: $(cat "$work/name_box.err")"
eval "$(xdotool getwindowgeometry --shell "$box")"
screen_width=$(xdpyinfo | awk '/dimensions:/ { split($2, size, "x"); print size[1] }')
[ "$X" -eq $(((screen_width - WIDTH) / 2)) ] || fail "the name box opens at x = $X, not centred"
sleep 0.3
expect_drag "$box" 100 10 12 8 1 60 40
expect_drag "$box" 100 10 -9 -7 1 -45 -35
expect_drag "$box" 100 10 12 8 3 0 0
# Still the one modal box: Return answers it with the default name.
xdotool windowfocus "$box"
press Return
wait "$box_pid" || fail "the name box probe failed: $(cat "$work/name_box.err")"
[ "$(cat "$work/answer")" = UnKnown ] || fail "the name box answered \"$(cat "$work/answer")\""
echo "drag: ok"
