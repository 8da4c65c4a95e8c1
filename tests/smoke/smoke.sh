#!/usr/bin/env bash
# Starts the real program on a private Xvfb, checks its rounded window,
# walks the title menu down to "End" and expects a clean exit. Also checks
# the one-line message without a display.
# Usage: smoke.sh PATH/TO/tank-battle
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
program=$1

# Without a display: exit status 1 and one line on stderr.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work" XDG_DATA_HOME="$work/data" "$program" 2>"$work/nodisplay.err" || status=$?
[ "$status" -eq 1 ] || fail "without a display the exit status is $status, not 1"
[ "$(wc -l <"$work/nodisplay.err")" -eq 1 ] || fail "without a display stderr is not one line: $(cat "$work/nodisplay.err")"
grep -q "display" "$work/nodisplay.err" || fail "the message does not mention the display: $(cat "$work/nodisplay.err")"

x_session_start
HOME="$work" XDG_DATA_HOME="$work/data" "$program" 2>"$work/program.err" &
program_pid=$!
x_session_track "$program_pid"
window=$(window_named "Tank Battle") || fail "no game window appeared: $(cat "$work/program.err")"

# The window is cut to a rounded rectangle: the corner shows the root
# window, the caption strip next to it does not.
xwininfo -shape -id "$window" | grep -q "Window shape extents" || fail "the window has no bounding shape"
eval "$(xdotool getwindowgeometry --shell "$window")"
sleep 0.5
import -window root "$work/title.png"
pixel() { convert "$work/title.png" -format "%[pixel:p{$1,$2}]" info:; }
corner=$(pixel "$X" "$Y")
caption=$(pixel $((X + 30)) $((Y + 3)))
[ "$corner" = "black" ] || [ "$corner" = "srgb(0,0,0)" ] || fail "the top-left corner is not cut off ($corner)"
[ "$caption" != "$corner" ] || fail "the caption strip is not drawn ($caption)"

xdotool windowfocus "$window"
press Down
press Down
press space

for _ in $(seq 50); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end on \"End\""
status=0
wait "$program_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/program.err")"
echo "smoke: ok"
