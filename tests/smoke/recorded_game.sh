#!/usr/bin/env bash
# A game played on the real program, recorded and traced as it goes, gives
# the same trace when its recording is replayed headless, and when it is
# played back in the window; the playback leaves the player's ranking alone.
# Each round: a move in the title menu, a game start, SECONDS of random arrow
# keys and shots (from bash's RANDOM seeded with the round's number), a name
# in the name box if the game was over by then, and SIGTERM.
# GAME_OVER=1: after the keys, stand still until the game is over.
# KEEP_RECORDINGS=DIR keeps the recordings and their traces there.
# Usage: recorded_game.sh PATH/TO/tank-battle PATH/TO/tank-battle-replay RANKING-FILE SECONDS ROUND...
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
program=$1 replay=$2 ranking=$3 seconds=$4
shift 4
x_session_start

# Starts the program with the arguments given, HOME in $1; sets pid.
start() {
  local home=$1
  shift
  HOME="$home" XDG_DATA_HOME="$home/data" "$program" "$@" 2>>"$work/program.err" &
  pid=$!
  x_session_track "$pid"
}

name_box_open() { xdotool search --onlyvisible --name '^Rank In!$' >/dev/null 2>&1; }

play_round() {
  local round=$1 home=$work/home$1 keys=(Left Right Up Down space) end
  mkdir -p "$home/data/tank-battle"
  cp "$ranking" "$home/data/tank-battle/save.ini"
  RANDOM=$round
  start "$home" --record "$work/$round.script" --trace "$work/$round.live"
  game=$(window_named "Tank Battle") || fail "round $round: no game window: $(cat "$work/program.err")"
  xdotool windowfocus "$game"
  press Down
  press Up
  press space
  end=$((SECONDS + seconds))
  while [ "$SECONDS" -lt "$end" ] && ! name_box_open; do
    xdotool keydown "${keys[RANDOM % 5]}"
    sleep "0.$((RANDOM % 3 + 1))"
    xdotool keyup Left Right Up Down space
    sleep "0.$((RANDOM % 4))"
  done
  if [ -n "${GAME_OVER:-}" ]; then
    # Standing still, the enemies end the game within a few minutes.
    for _ in $(seq 3000); do
      name_box_open && break
      sleep 0.1
    done
  fi
  if name_box_open; then
    xdotool windowfocus "$(window_named 'Rank In!')"
    xdotool type "Round $round"
    press Return
    window_named "RANKING" >/dev/null || true
  fi
  sleep 0.5
  kill -TERM "$pid"
  expect_exit "$pid" "round $round, SIGTERM" 5
}

for round in "$@"; do
  play_round "$round"
  grep -q '^ranking "' "$work/$round.script" || fail "round $round: the recording has no ranking line"
  "$replay" "$work/$round.script" >"$work/$round.replayed" || fail "round $round: the replay failed"
  diff -u "$work/$round.live" "$work/$round.replayed" >&2 || fail "round $round: the replay's trace is not the live one"

  # Played back in the window: the same game, the player's ranking untouched.
  home=$work/home$round
  cp "$home/data/tank-battle/save.ini" "$work/before.ini"
  start "$home" --play "$work/$round.script" --trace "$work/$round.played"
  expect_exit "$pid" "round $round, played back" $((seconds + ${GAME_OVER:+300} + 30))
  cmp -s "$work/before.ini" "$home/data/tank-battle/save.ini" || fail "round $round: the playback changed the ranking"
  for what in score life stage; do
    live=$(grep " $what " "$work/$round.live" | tail -1 || true)
    played=$(grep " $what " "$work/$round.played" | tail -1 || true)
    [ "$live" = "$played" ] || fail "round $round: played back, the last $what is \"$played\", not \"$live\""
  done
  diff -u "$work/$round.live" "$work/$round.played" >&2 || fail "round $round: the playback's trace is not the live one"
  echo "round $round: $(wc -l <"$work/$round.script") lines recorded, $(grep -c . "$work/$round.live") traced, $(tail -1 "$work/$round.live")"
done
# Watching: the viewer's keys change nothing, the close button and a signal
# end the playback at once.
first=$1
start "$work/home$first" --play "$work/$first.script" --trace "$work/closed.played"
game=$(window_named "Tank Battle") || fail "no window to play back in: $(cat "$work/program.err")"
xdotool windowfocus "$game"
for key in space Down space Left Up; do press "$key"; done
sleep 3
eval "$(xdotool getwindowgeometry --shell "$game")"
xdotool mousemove $((X + WIDTH - 14)) $((Y + 10)) click 1
expect_exit "$pid" "the close button in a playback" 2
tail -2 "$work/closed.played" | cut -d' ' -f2- | tr '\n' ' ' | grep -qx "window MainFrm unloaded program end " ||
  fail "the close button: the playback ends with $(tail -2 "$work/closed.played")"
shown=$(($(wc -l <"$work/closed.played") - 2))
[ "$shown" -gt 3 ] || fail "the playback showed only $shown lines before it was closed"
cmp -s <(head -n "$shown" "$work/closed.played") <(head -n "$shown" "$work/$first.live") ||
  fail "the viewer's keys changed the playback: $(diff <(head -n "$shown" "$work/closed.played") "$work/$first.live")"
start "$work/home$first" --play "$work/$first.script"
window_named "Tank Battle" >/dev/null || fail "no window to play back in: $(cat "$work/program.err")"
kill -TERM "$pid"
expect_exit "$pid" "SIGTERM in a playback" 2

[ -z "${KEEP_RECORDINGS:-}" ] || cp "$work"/*.script "$work"/*.live "$KEEP_RECORDINGS"/
echo "recorded_game: ok"
