#!/usr/bin/env bash
# Takes the README's pictures from the real program on a private Xvfb: the
# title screen, the ranking, a game in play and the name prompt after a game
# over. Run it again after a change to the artwork. Losing the game takes the
# player's tank a minute or two of standing still.
# Usage: tools/screenshots.sh [OUTPUT_DIR [BUILD_DIR]]
#   OUTPUT_DIR defaults to docs/pictures; BUILD_DIR to build, built first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
output=$(realpath -m "${1:-$root/docs/pictures}")
build=$(realpath -m "${2:-$root/build}")
source "$root/tests/smoke/x_session.sh"

if [ $# -lt 2 ]; then
  cmake -S "$root" -B "$build" >/dev/null
  cmake --build "$build" -j"$(nproc)" --target tank-battle >/dev/null
fi
# Installed away from the build tree, so no save.ini lying next to the
# program there can show up in the pictures.
cmake --install "$build" --prefix "$work/prefix" >/dev/null
program=$work/prefix/bin/tank-battle
data=$work/home/data
mkdir -p "$output" "$data"

x_session_start
HOME="$work/home" XDG_DATA_HOME="$data" "$program" 2>"$work/program.err" &
program_pid=$!
x_session_track "$program_pid"
game=$(window_named "Tank Battle") || fail "no game window appeared: $(cat "$work/program.err")"
sleep 0.5
window_picture "$game" "$output/title.png" rounded

# The ranking from the title menu: the ranking a new player starts with.
xdotool windowfocus "$game"
press Down
press space
ranking=$(window_named Ranking) || fail "no ranking window appeared"
sleep 0.5
window_picture "$ranking" "$output/ranking.png" rounded
read -r -a corner <<<"$(window_position "$ranking")"
xdotool mousemove $((corner[0] + 348)) $((corner[1] + 396)) click 1  # its Close button
sleep 0.5

# A ranking whose tenth place any game beats, so that this one asks for a name.
mkdir -p "$data/tank-battle"
{
  names=(Aki Ben Chloe Dan Emi Finn Gina Hiro Ivy Jun)
  printf '[Name]\r\n'
  for i in $(seq 10); do printf 'Name%d=%s\r\n' "$i" "${names[i - 1]}"; done
  printf '[Score]\r\n'
  for i in $(seq 10); do printf 'Score%d=%d\r\n' "$i" $((1000 - 120 * i)); done
  printf '[Stage]\r\n'
  for i in $(seq 10); do printf 'Stage%d=%d\r\n' "$i" $(((12 - i) / 2)); done
  printf '[Date]\r\n'
  for i in $(seq 10); do printf 'Date%d=2026/01/%02d\r\n' "$i" $((11 - i)); done
} >"$data/tank-battle/save.ini"

xdotool windowfocus "$game"
press Up
press space
sleep 5  # the stage banner, then a little play
press space
sleep 0.3
window_picture "$game" "$output/play.png" rounded

# The enemies never aim; standing still, the tank is hit three times soon enough.
box=
for _ in $(seq 600); do
  box=$(xdotool search --onlyvisible --name "^Rank In!\$" 2>/dev/null | head -1) && [ -n "$box" ] && break
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended during play: $(cat "$work/program.err")"
  sleep 1
done
[ -n "$box" ] || fail "no game over within ten minutes"
sleep 0.5
window_picture "$box" "$output/name.png"
xdotool windowfocus "$box"
press Return

# The ranking after the game: End ends the program and keeps the new entry.
ranking=$(window_named Ranking) || fail "no ranking window after the game"
sleep 0.5
read -r -a corner <<<"$(window_position "$ranking")"
xdotool mousemove $((corner[0] + 348)) $((corner[1] + 396)) click 1  # its End button
status=0
wait "$program_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/program.err")"
grep -q "UnKnown" "$data/tank-battle/save.ini" || fail "the new entry was not saved"
echo "pictures written to $output"
