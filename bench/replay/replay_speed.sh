#!/usr/bin/env bash
# How much faster than real time the replay runner plays ten virtual minutes:
# once idling on the title screen, once in games driven by random key presses.
# Usage: replay_speed.sh [RUNNER]   (default: $TANK_REPLAY, else build/bin/tank-battle-replay)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runner=${1:-${TANK_REPLAY:-$root/build/bin/tank-battle-replay}}
if [ ! -x "$runner" ]; then
  echo "replay_speed.sh: no runner at $runner" >&2
  exit 2
fi
virtual_ms=600000
runs=3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "at 0 stop" >"$work/start.script"
echo "at $virtual_ms stop" >"$work/title.script"

# Random presses every 0.1 to 0.6 s; every ten seconds a name for a ranking
# entry and a click on ReStart, so a lost game is followed by the next one.
RANDOM=1
keys=(Up Down Left Right Space Space)
{
  echo "at 100 press Space"
  t=2500 next_restart=10000
  while [ "$t" -lt "$virtual_ms" ]; do
    echo "at $t press ${keys[RANDOM % ${#keys[@]}]}"
    if [ "$t" -ge "$next_restart" ]; then
      echo "at $t input bench"
      echo "at $t click Dialog 1500 5900"
      next_restart=$((next_restart + 10000))
    fi
    t=$((t + 100 + RANDOM % 500))
  done
  echo "at $virtual_ms stop"
} >"$work/game.script"

# Best of $runs wall times, in seconds; the trace of the last run is kept.
measure() {
  local best=
  for _ in $(seq "$runs"); do
    # Bash's own clock: a `date` process on each side would count a fork and an exec too.
    local start end
    start=${EPOCHREALTIME/./}
    "$runner" "$1" >"$work/trace"
    end=${EPOCHREALTIME/./}
    local ns=$(((end - start) * 1000))
    if [ -z "$best" ] || [ "$ns" -lt "$best" ]; then best=$ns; fi
  done
  echo "$best"
}

# What the run took beside real time: as a whole, and past the start-up
# (loading the pictures), which a run of no virtual time takes alone.
startup=$(measure "$work/start.script")
report() {
  local ns=$1 what=$2
  awk -v ns="$ns" -v startup="$startup" -v ms="$virtual_ms" -v what="$what" 'BEGIN {
    printf "%-48s %8.3f s wall  %9.0fx real time", what, ns / 1e9, ms * 1e6 / ns
    if (ns - startup > 2e6) printf "  %10.0fx past start-up\n", ms * 1e6 / (ns - startup)
    else printf "  past start-up: within its noise\n"
  }'
}
awk -v ns="$startup" 'BEGIN { printf "%-48s %8.3f s wall\n", "start-up, no virtual time:", ns / 1e9 }'

report "$(measure "$work/title.script")" "title screen, ten virtual minutes:"
ns=$(measure "$work/game.script")
games=$(grep -c ' life 3$' "$work/trace" || true)
report "$ns" "random play, ten virtual minutes ($games games):"
