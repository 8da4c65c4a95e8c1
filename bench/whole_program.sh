#!/usr/bin/env bash
# The real program on a private Xvfb, measured whole, beside the floor (a
# bare SDL program that waits for the same deadlines, bench/floor) and the
# same program polling in a busy loop: processor use and wake-ups idle and in
# play, the shell tick's lateness, key-to-frame time, memory and start-up.
# Prints one table.
#   bench/whole_program.sh [idle-seconds] [play-seconds]
# SCALES="1 2 3" (the default) are the window scales measured, each on a
# screen that makes the windows that large; the busy loop runs at scale 1.
# KEEP_LOGS=DIR keeps the logs there. BENCH_BUILD=DIR takes the programs
# from that build instead of building them in build-bench/ (the smoke test).
# The program's runs are of tank-battle-probe: the program as it ships, on
# the logical clock, with an observer that logs ticks, keys and frames
# (bench/probe); --busy makes the host's waits under the clock return at once.
set -euo pipefail
cd "$(dirname "$0")/.."
idle_seconds=${1:-10}
play_seconds=${2:-20}
scales=${SCALES:-1 2 3}
jobs=$(nproc)

build=${BENCH_BUILD:-}
if [ -z "$build" ]; then
  build=build-bench
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTANK_TESTS=OFF -DTANK_BENCH=ON >/dev/null
  cmake --build "$build" -j"$jobs" --target tank-battle-probe tank-battle-floor >/dev/null
fi
probe=$build/bin/tank-battle-probe
floor=$build/bin/tank-battle-floor

work=$(mktemp -d)
xvfb=
program=
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  [ -n "${KEEP_LOGS:-}" ] && mkdir -p "$KEEP_LOGS" && cp "$work"/*.log "$work"/*.vars "$KEEP_LOGS"/ 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A screen on which the windows open at this scale (three quarters of its
# height and all of its width fit the 657 x 524 game window that many times).
# No window manager: the script gives the window its focus.
start_xvfb() {  # scale
  local size
  case $1 in
    1) size=1280x1024 ;;
    2) size=1600x1440 ;;
    3) size=2400x2112 ;;
    *) echo "whole_program: no screen for scale $1" >&2; exit 2 ;;
  esac
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  export DISPLAY=":$(cat "$work/display")"
}
stop_xvfb() {
  kill "$xvfb"
  wait "$xvfb" 2>/dev/null || true
  xvfb=
}

now_us() { echo "${EPOCHREALTIME/./}"; }

# Processor time of every thread of the program, in nanoseconds.
cpu_ns() {
  cat /proc/"$program"/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f", sum }'
}

# Times any thread of the program went to sleep: each is a wake-up to come.
sleeps() {
  cat /proc/"$program"/task/*/status | awk '/^voluntary_ctxt_switches/ { sum += $2 } END { print sum }'
}

# Processor use over a stretch, one core = 100%: cpu_ns and now_us before, after.
percent() {
  awk -v c0="$1" -v w0="$2" -v c1="$3" -v w1="$4" 'BEGIN { printf "%.3f%%", (c1 - c0) / 10 / (w1 - w0) }'
}

# Wake-ups a second over a stretch: sleeps and now_us before, after.
rate() {
  awk -v s0="$1" -v w0="$2" -v s1="$3" -v w1="$4" 'BEGIN { printf "%.1f", (s1 - s0) * 1e6 / (w1 - w0) }'
}

press() {  # key, held long enough for a poll to see it down
  now_us >>"$sent"
  xdotool keydown "$1"
  sleep 0.1
  xdotool keyup "$1"
}

# One run: start, idle on the title, walk the menu, play. Writes NAME.log,
# NAME.vars (the script's own figures and phase times, in the log's clock).
run() {  # name, program, its options...
  local name=$1 binary=$2
  shift 2
  local log=$work/$name.log
  sent=$work/$name.sent
  : >"$sent"
  local exec_us
  exec_us=$(now_us)
  HOME=$work/home XDG_DATA_HOME=$work/home/data "$binary" "$@" "$log" 2>"$work/$name.err" &
  program=$!
  local window
  window=$(timeout 10 xdotool search --sync --onlyvisible --name "^Tank Battle$" | head -1) || {
    echo "whole_program: no window from $binary $*: $(cat "$work/$name.err")" >&2
    exit 1
  }
  xdotool windowfocus "$window"
  sleep 2  # past start-up

  local c0 w0 s0 c1 w1 s1
  c0=$(cpu_ns) s0=$(sleeps) w0=$(now_us)
  sleep "$idle_seconds"
  c1=$(cpu_ns) s1=$(sleeps) w1=$(now_us)
  local idle idle_wakes
  idle=$(percent "$c0" "$w0" "$c1" "$w1")
  idle_wakes=$(rate "$s0" "$w0" "$s1" "$w1")

  local title_from title_to
  title_from=$(now_us)
  for _ in 1 2 3 4 5; do
    press Down
    sleep 0.2
    press Up
    sleep 0.2
  done
  title_to=$(now_us)

  press space
  sleep 3  # the stage banner holds play for two seconds
  local play_from play_to
  local keys=(Left Up Right Down space Left Down Right Up space)
  RANDOM=7
  c0=$(cpu_ns) s0=$(sleeps) w0=$(now_us)
  play_from=$w0
  while [ $(($(now_us) - w0)) -lt $((play_seconds * 1000000)) ]; do
    press "${keys[RANDOM % ${#keys[@]}]}"
    sleep "0.$((3 + RANDOM % 6))"
  done
  c1=$(cpu_ns) s1=$(sleeps) w1=$(now_us)
  play_to=$w1
  local play play_wakes
  play=$(percent "$c0" "$w0" "$c1" "$w1")
  play_wakes=$(rate "$s0" "$w0" "$s1" "$w1")

  local rss hwm
  rss=$(awk '/^VmRSS/ { print $2 }' /proc/"$program"/status)
  hwm=$(awk '/^VmHWM/ { print $2 }' /proc/"$program"/status)
  kill "$program"
  wait "$program" 2>/dev/null || true
  program=

  if awk '$1 == "present" && $3 != "MainFrm" { found = 1 } END { exit !found }' "$log"; then
    echo "whole_program: the game ended during play in the $name run; its figures include the ranking window" >&2
  fi
  local origin
  origin=$(awk '$1 == "start" { print $2; exit }' "$log")
  cat >"$work/$name.vars" <<EOF
idle=$idle
idle_wakes=$idle_wakes
play=$play
play_wakes=$play_wakes
memory=$((rss / 1024)) / $((hwm / 1024)) MB
exec_to_main=$((origin - exec_us))
title_from=$((title_from - origin))
title_to=$((title_to - origin))
play_from=$((play_from - origin))
play_to=$((play_to - origin))
EOF
}

# Median, 99th percentile and maximum of numbers in microseconds, in ms.
spread() {
  sort -n | awk '{ v[NR] = $1 }
    function at(q) { i = int(q * NR + 0.999999); return v[i < 1 ? 1 : i] / 1000 }
    END { if (NR == 0) print "-"; else printf "%.2f / %.2f / %.2f ms\n", at(0.5), at(0.99), v[NR] / 1000 }'
}
median_max() {
  sort -n | awk '{ v[NR] = $1 }
    END { if (NR == 0) print "-"; else printf "%.1f / %.1f ms\n", v[int((NR + 1) / 2)] / 1000, v[NR] / 1000 }'
}

# The shell tick's lateness in play, in microseconds: HELD 0 for ticks the
# wait made late, 1 for those after an explosion pause. A tick is late from
# the instant the host's real clock reached the tick's due time (where the
# logical clock's due millisecond fell on it). The real clock counts whole
# milliseconds of the log's clock: the probe's "tick" lines, each logged just
# after a turn, place them all.
lateness() {  # name, held
  local from to
  from=$(grep '^play_from=' "$work/$1.vars" | cut -d= -f2)
  to=$(grep '^play_to=' "$work/$1.vars" | cut -d= -f2)
  awk -v from="$from" -v to="$to" -v held="$2" '
    $1 == "tick" { at = $2 - $3 * 1000; if (!turns++ || at < origin) origin = at }
    $1 == "timer" && $3 == 100 && $2 >= from && $2 <= to && $6 == held { print $2 - (origin + $7 * 1000) }' "$work/$1.log"
}

# Each arrow key paired with the first change it made on screen, as
# "key-to-frame wait-for-pass" in microseconds.
key_to_frame() {  # name, phase (title or play)
  local from to
  from=$(grep "^$2_from=" "$work/$1.vars" | cut -d= -f2)
  to=$(grep "^$2_to=" "$work/$1.vars" | cut -d= -f2)
  awk -v from="$from" -v to="$to" -v want="$([ "$2" = title ] && echo cursor || echo tank)" '
    $1 == "key" { pending = ($3 >= 37 && $3 <= 40 && $2 >= from && $2 <= to); key = $2 }
    $1 == "change" && pending && $3 == want { print $2 - key, $4 - key; pending = 0 }' "$work/$1.log"
}

# From starting xdotool for a key-down to the program's getting it, in
# microseconds: an upper bound on delivery, as it includes xdotool's own start.
key_delivery() {  # name
  local origin
  origin=$(awk '$1 == "start" { print $2; exit }' "$work/$1.log")
  grep '^key ' "$work/$1.log" | cut -d' ' -f2 | paste -d' ' "$work/$1.sent" - |
    awk -v origin="$origin" 'NF == 2 { print $2 - ($1 - origin) }'
}

first_frame() {  # name
  local exec_to_main
  exec_to_main=$(grep '^exec_to_main=' "$work/$1.vars" | cut -d= -f2)
  awk -v before="$exec_to_main" '$1 == "present" {
      printf "%.0f ms (main %.0f)\n", (before + $2) / 1000, $2 / 1000; exit }' "$work/$1.log"
}

figure() {  # name, variable
  [ -f "$work/$1.vars" ] || { echo "-"; return; }
  grep "^$2=" "$work/$1.vars" | cut -d= -f2-
}

for scale in $scales; do
  start_xvfb "$scale"
  run "ours$scale" "$probe"
  run "floor$scale" "$floor"
  [ "$scale" = 1 ] && run busy1 "$probe" --busy
  stop_xvfb
done

row() { printf '%-46s %-24s %-24s %-24s %s\n' "$@" | sed 's/ *$//'; }
# Figures from a run's log; "-" for a run without one.
logged() {  # command, the run's name, the command's other arguments
  local command=$1 name=$2
  shift 2
  if [ -f "$work/$name.log" ]; then "$command" "$name" "$@"; else echo "-"; fi
}
all() {  # label, target, command taking the run's name first, its other arguments; at scale 1
  local label=$1 target=$2 command=$3
  shift 3
  row "$label" "$(logged "$command" ours1 "$@")" "$(logged "$command" floor1 "$@")" "$(logged "$command" busy1 "$@")" \
    "$target"
}
held_count() { lateness "$1" 1 | wc -l | tr -d ' '; }
held_spread() { lateness "$1" 1 | median_max; }
wait_spread() { lateness "$1" 0 | spread; }
sent_keys() { key_delivery "$1" | median_max; }
title_keys() { key_to_frame "$1" title | cut -d' ' -f1 | median_max; }
play_keys() { key_to_frame "$1" play | cut -d' ' -f1 | median_max; }
play_pass() { key_to_frame "$1" play | cut -d' ' -f2 | median_max; }
play_rest() { key_to_frame "$1" play | awk '{ print $1 - $2 }' | median_max; }
key_count() { key_to_frame "$1" "$2" | wc -l | tr -d ' '; }
keys_measured() { echo "$(key_count "$1" title) / $(key_count "$1" play)"; }
scaled_target() {  # figure, scale
  case $1-$2 in
    idle-*) echo "<= 0.05%" ;;
    idle_wakes-*) echo "<= 5" ;;
    play-1) echo "<= 0.6%" ;;
    play-2) echo "<= 1%" ;;
    play-3) echo "<= 1.5%" ;;
    memory-*) echo "<= 60 MB" ;;
  esac
}

row "measure" "ours" "floor" "busy loop" "target"
for figure_name in idle idle_wakes play play_wakes memory; do
  case $figure_name in
    idle) label="processor, idle on the title (${idle_seconds} s)" ;;
    idle_wakes) label="wake-ups a second, idle on the title" ;;
    play) label="processor, in play (${play_seconds} s)" ;;
    play_wakes) label="wake-ups a second, in play" ;;
    memory) label="resident memory, VmRSS / VmHWM" ;;
  esac
  for scale in $scales; do
    row "$label, scale $scale" "$(figure "ours$scale" "$figure_name")" "$(figure "floor$scale" "$figure_name")" \
      "$(figure "busy$scale" "$figure_name")" "$(scaled_target "$figure_name" "$scale")"
  done
done
all "shell tick late, median / p99 / max" "p99 <= 2 ms" wait_spread
all "  after an explosion pause: ticks" "" held_count
all "  after an explosion pause: median / max" "" held_spread
all "key sent (xdotool started) to arrived" "" sent_keys
all "key to frame, title, median / max" "" title_keys
all "key to frame, play, median / max" "" play_keys
all "  of it the wait for the loop's pass" "" play_pass
all "  the rest: key to frame less that wait" "<= 1 ms" play_rest
all "  arrow keys measured, title / play" "" keys_measured
all "start to first frame (exec; main)" "<= 300 ms" first_frame
