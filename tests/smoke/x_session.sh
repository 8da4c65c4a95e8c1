# Shared by the scripts that drive the real program on a private Xvfb with
# xdotool. Source it, then call x_session_start. It makes $work, a private
# folder that goes at exit with every process handed to x_session_track.
# Bare Xvfb has no window manager: nothing hands out the focus by itself.

work=$(mktemp -d)
x_session_pids=()

x_session_track() { x_session_pids+=("$1"); }

x_session_cleanup() {
  local pid
  for pid in "${x_session_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap x_session_cleanup EXIT

fail() {
  echo "$(basename "$0"): $*" >&2
  exit 1
}

# Waits up to $3 seconds (default 2) for process $1 to end by itself, and
# expects status 0; $2 says what should have ended it. $work/program.err is
# where the programs write their errors.
expect_exit() {
  local pid=$1 what=$2 status=0
  for _ in $(seq $((${3:-2} * 10))); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "$what did not end the program"
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "$what: status $status: $(cat "$work/program.err" 2>/dev/null)"
}

# A screen of $1 (default 1280x1024) with a black root window, so that
# cut-off corners show black.
# Each call starts a server of its own.
x_session_start() {
  local display log
  display=$(mktemp -p "$work" display.XXXX)
  log=$(mktemp -p "$work" xvfb.XXXX)
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp -br 3>"$display" 2>"$log" &
  x_session_track $!
  # Xvfb writes the display's number and a newline once it is ready.
  for _ in $(seq 100); do
    grep -q '^[0-9][0-9]*$' "$display" && break
    sleep 0.1
  done
  grep -q '^[0-9][0-9]*$' "$display" || fail "Xvfb did not start: $(cat "$log")"
  export DISPLAY=":$(cat "$display")"
  xdpyinfo >/dev/null || fail "Xvfb does not answer on $DISPLAY"
}

# The shown window of this exact title, waiting up to ten seconds for it.
window_named() {
  timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -1
}

# "X Y" of a window's top-left corner on the screen.
window_position() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$X $Y"
}

# A key held long enough for the game's poll to see it down.
press() {
  xdotool keydown "$1"
  sleep 0.1
  xdotool keyup "$1"
  sleep 0.1
}

# A drag with mouse button $1 from ($2, $3) in steps of ($4, $5), $6 of them,
# 100 ms apart, to absolute screen points.
drag() {
  local button=$1 x=$2 y=$3 dx=$4 dy=$5 steps=$6 i
  xdotool mousemove "$x" "$y"
  sleep 0.1
  xdotool mousedown "$button"
  for i in $(seq "$steps"); do
    sleep 0.1
    xdotool mousemove $((x + i * dx)) $((y + i * dy))
  done
  sleep 0.2
  xdotool mouseup "$button"
  sleep 0.2
}

# The window as it shows on the screen. A rounded window's cut-off corners,
# where the black root shows through, become transparent.
window_picture() {
  local window=$1 file=$2 X Y WIDTH HEIGHT SCREEN WINDOW corners=()
  eval "$(xdotool getwindowgeometry --shell "$window")"
  if [ "${3:-}" = rounded ]; then
    corners=(-fill none -draw "color 0,0 floodfill" -draw "color $((WIDTH - 1)),0 floodfill"
      -draw "color 0,$((HEIGHT - 1)) floodfill" -draw "color $((WIDTH - 1)),$((HEIGHT - 1)) floodfill")
  fi
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "${corners[@]}" "$file"
}
