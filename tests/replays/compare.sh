#!/usr/bin/env bash
# Runs one replay and compares its trace byte for byte with the stored one,
# and the ranking file it leaves with the one expected (see replay_folder.sh).
# Usage: compare.sh RUNNER SCRIPT TRACE
set -uo pipefail
runner=$1 script=$2 trace=$3
source "$(dirname "$0")/replay_folder.sh"

actual=$(mktemp)
folder=$(mktemp -d)
trap 'rm -rf "$actual" "$folder"' EXIT
run_replay "$runner" "$script" "$folder" >"$actual"
status=$?
if [ "$status" -ne 0 ]; then
  echo "$runner exited with status $status" >&2
  exit 1
fi
if ! cmp -s "$trace" "$actual"; then
  # A dump is one long line: one table row a line shows what changed.
  rows() { sed 's/},/},\n    /g' "$1"; }
  echo "the trace of $script differs from $trace (- stored, + now):" >&2
  diff -u --label stored --label now <(rows "$trace") <(rows "$actual") >&2
  echo "after an intended change, record it again: tests/replays/record.sh $script" >&2
  exit 1
fi
expected=$(expected_ranking "$script")
if [ -n "$expected" ] && ! cmp -s "$expected" "$folder/save.ini"; then
  echo "the ranking file left by $script differs from $expected (- stored, + now):" >&2
  diff -u --label stored --label now "$expected" "$folder/save.ini" >&2
  exit 1
fi
