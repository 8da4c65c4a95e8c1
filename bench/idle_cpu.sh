#!/usr/bin/env bash
# Processor use of the real program idle on the title screen, beside the same
# program built to poll in a busy loop. One core = 100%.
#   bench/idle_cpu.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
jobs=$(nproc)

build() {  # folder, busy-wait on/off
  cmake -S . -B "$1" -DCMAKE_BUILD_TYPE=Release -DTANK_TESTS=OFF -DTANK_BENCH=OFF -DTANK_BUSY_WAIT="$2" >/dev/null
  cmake --build "$1" -j"$jobs" --target tank-battle >/dev/null
}
build build-bench/ours OFF
build build-bench/busy ON

display=:$((RANDOM % 400 + 500))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
home=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$home"' EXIT
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done

ticks=$(getconf CLK_TCK)
cpu_percent() {  # program
  HOME=$home XDG_DATA_HOME=$home DISPLAY=$display "$1" >/dev/null 2>&1 &
  local pid=$!
  sleep 2  # past start-up
  local before after
  before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep "$seconds"
  after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v d=$((after - before)) -v t="$ticks" -v s="$seconds" 'BEGIN { printf "%.1f%%", 100 * d / t / s }'
}

ours=$(cpu_percent build-bench/ours/src/tank-battle)
busy=$(cpu_percent build-bench/busy/src/tank-battle)
printf '%-32s %10s %12s\n' "measure" "ours" "busy loop"
printf '%-32s %10s %12s\n' "title screen, idle (${seconds} s)" "$ours" "$busy"
