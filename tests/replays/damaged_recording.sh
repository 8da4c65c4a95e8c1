#!/usr/bin/env bash
# A damaged recording, cut short or with a bad line, is refused by the game's
# --play and by the replay runner alike: one line naming the file and the
# line, status 2, before any window opens.
# Usage: damaged_recording.sh PATH/TO/tank-battle PATH/TO/tank-battle-replay RECORDING
set -euo pipefail
program=$1 runner=$2 recording=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "damaged_recording: $*" >&2
  exit 1
}

lines=$(wc -l <"$recording")
middle=$((lines / 2))
# Cut inside the middle line, after its time.
head -n $((middle - 1)) "$recording" >"$work/cut.script"
sed -n "${middle}p" "$recording" | cut -d' ' -f1-2 | tr -d '\n' >>"$work/cut.script"
# A line that no script has.
sed "${middle}s/^at \([0-9]*\) .*/at \1 jump/" "$recording" >"$work/bad.script"

expect_refused() {  # file, what the line says
  local file=$1 said=$2 status
  for run in "$program --play" "$runner"; do
    status=0
    # shellcheck disable=SC2086 # the program and its option
    env -u DISPLAY HOME="$work" $run "$file" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 2 ] || fail "$run $(basename "$file") exits $status: $(cat "$work/err")"
    [ "$(cat "$work/err")" = "$file:$middle: $said" ] || fail "$run $(basename "$file") says: $(cat "$work/err")"
    [ ! -s "$work/out" ] || fail "$run $(basename "$file") writes: $(cat "$work/out")"
  done
}
expect_refused "$work/cut.script" "missing command after the time"
expect_refused "$work/bad.script" "unknown command 'jump'"
echo "damaged_recording: ok"
