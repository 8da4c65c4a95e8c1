#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the real program at once with status 0,
# wherever the game window is up: on the title menu, in play, behind the
# ranking opened from the title. It waits on the X connection, so the signal
# must wake it there.
# The name box waits SDL's way, not on the X connection: a signal ends it too.
# Usage: signals.sh PATH/TO/tank-battle PATH/TO/name_box_probe
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
program=$1
name_box=$2
x_session_start

# Starts the program, presses the keys given, waits $2 seconds, sends the
# signal $1 and expects a clean end within two seconds.
expect_end() {
  local signal=$1 delay=$2 pid
  shift 2
  HOME="$work" XDG_DATA_HOME="$work/data" "$program" 2>"$work/program.err" &
  pid=$!
  x_session_track "$pid"
  game=$(window_named "Tank Battle") || fail "no game window appeared: $(cat "$work/program.err")"
  xdotool windowfocus "$game"
  for key in "$@"; do press "$key"; done
  sleep "$delay"
  kill -s "$signal" "$pid"
  expect_exit "$pid" "SIG$signal after ${*:-nothing}"
  [ ! -e "$work/data/tank-battle/save.ini" ] || fail "SIG$signal after ${*:-nothing} saved a ranking"
}

for signal in TERM INT HUP; do expect_end "$signal" 0.5; done
expect_end INT 3 space     # in play, once the stage banner is down
expect_end HUP 1 Down space  # the ranking from the title

"$name_box" >/dev/null 2>"$work/program.err" &
pid=$!
x_session_track "$pid"
window_named "Rank In!" >/dev/null || fail "no name box appeared: $(cat "$work/program.err")"
kill -s TERM "$pid"
expect_exit "$pid" "SIGTERM in the name box"
echo "signals: ok"
