#!/usr/bin/env bash
# The real program on a private Xvfb, measured whole, beside the same program
# built to poll in a busy loop: processor use idle and in play, the shell
# tick's lateness, key-to-frame time, memory and start-up. Prints one table.
#   bench/whole_program.sh [idle-seconds] [play-seconds]
# KEEP_LOGS=DIR keeps the probe's logs there.
# Both runs are of tank-battle-probe: the program with an observer that logs
# ticks, keys and frames (bench/probe); --busy makes its waits return at once.
set -euo pipefail
cd "$(dirname "$0")/.."
idle_seconds=${1:-10}
play_seconds=${2:-20}
jobs=$(nproc)

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTANK_TESTS=OFF -DTANK_BENCH=ON >/dev/null
cmake --build build-bench -j"$jobs" --target tank-battle-probe >/dev/null
probe=build-bench/bin/tank-battle-probe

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

# No window manager: the script gives the window its focus.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 50); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
export DISPLAY=":$(cat "$work/display")"

now_us() { echo "${EPOCHREALTIME/./}"; }

# Processor time of every thread of the program, in nanoseconds.
cpu_ns() {
  cat /proc/"$program"/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f", sum }'
}

# Processor use over a stretch, one core = 100%: cpu_ns and now_us before, after.
percent() {
  awk -v c0="$1" -v w0="$2" -v c1="$3" -v w1="$4" 'BEGIN { printf "%.2f%%", (c1 - c0) / 10 / (w1 - w0) }'
}

press() {  # key, held long enough for a poll to see it down
  now_us >>"$sent"
  xdotool keydown "$1"
  sleep 0.1
  xdotool keyup "$1"
}

# One run: start, idle on the title, walk the menu, play. Writes NAME.log,
# NAME.vars (the script's own figures and phase times, in the log's clock).
run() {  # name, probe options...
  local name=$1
  shift
  local log=$work/$name.log
  sent=$work/$name.sent
  local exec_us
  exec_us=$(now_us)
  HOME=$work/home XDG_DATA_HOME=$work/home/data "$probe" "$@" "$log" 2>"$work/$name.err" &
  program=$!
  local window
  window=$(timeout 10 xdotool search --sync --onlyvisible --name "^Tank Battle$" | head -1) || {
    echo "whole_program: no window from $probe $*: $(cat "$work/$name.err")" >&2
    exit 1
  }
  xdotool windowfocus "$window"
  sleep 2  # past start-up

  local c0 w0 c1 w1
  c0=$(cpu_ns) w0=$(now_us)
  sleep "$idle_seconds"
  c1=$(cpu_ns) w1=$(now_us)
  local idle
  idle=$(percent "$c0" "$w0" "$c1" "$w1")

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
  c0=$(cpu_ns) w0=$(now_us)
  play_from=$w0
  while [ $(($(now_us) - w0)) -lt $((play_seconds * 1000000)) ]; do
    press "${keys[RANDOM % ${#keys[@]}]}"
    sleep "0.$((3 + RANDOM % 6))"
  done
  c1=$(cpu_ns) w1=$(now_us)
  play_to=$w1
  local play
  play=$(percent "$c0" "$w0" "$c1" "$w1")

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
play=$play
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
# the instant the runtime's clock first read its due millisecond; the probe's
# "tick" lines give those instants for one second, and each later second
# repeats them 1000 ms on.
lateness() {  # name, held
  local from to
  from=$(grep '^play_from=' "$work/$1.vars" | cut -d= -f2)
  to=$(grep '^play_to=' "$work/$1.vars" | cut -d= -f2)
  awk -v from="$from" -v to="$to" -v held="$2" '
    $1 == "tick" { if (!first) first = $3 - 1; at[$3] = $2; top = $3 }
    $1 == "timer" && !filled {
      for (ms = top - 1; ms > first; --ms) if (!(ms in at)) at[ms] = at[ms + 1]  # a millisecond SDL skipped
      filled = 1
    }
    $1 == "timer" && $3 == 100 && $2 >= from && $2 <= to && $6 == held {
      seconds = int(($4 - first - 1) / 1000)
      print $2 - (at[$4 - 1000 * seconds] + seconds * 1000000)
    }' "$work/$1.log"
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
  grep "^$2=" "$work/$1.vars" | cut -d= -f2-
}

run ours
run busy --busy

row() { printf '%-46s %-24s %-24s %s\n' "$@" | sed 's/ *$//'; }
both() {  # label, target, command taking the run's name first, its other arguments
  local label=$1 target=$2 command=$3
  shift 3
  row "$label" "$("$command" ours "$@")" "$("$command" busy "$@")" "$target"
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

row "measure" "ours" "busy loop" "target"
both "processor, idle on the title (${idle_seconds} s)" "<= 1%" figure idle
both "processor, in play (${play_seconds} s)" "<= 3%" figure play
both "shell tick late, median / p99 / max" "p99 <= 2 ms" wait_spread
both "  after an explosion pause: ticks" "" held_count
both "  after an explosion pause: median / max" "" held_spread
both "key sent (xdotool started) to arrived" "" sent_keys
both "key to frame, title, median / max" "" title_keys
both "key to frame, play, median / max" "" play_keys
both "  of it the wait for the loop's pass" "" play_pass
both "  the rest: key to frame less that wait" "<= 5 ms" play_rest
row "  arrow keys measured, title / play" "$(key_count ours title) / $(key_count ours play)" \
  "$(key_count busy title) / $(key_count busy play)" ""
both "resident memory, VmRSS / VmHWM" "<= 60 MB" figure memory
both "start to first frame (exec; main)" "<= 300 ms" first_frame
