#!/usr/bin/env bash
# Runs one replay and compares its trace byte for byte with the stored one.
# Usage: compare.sh RUNNER SCRIPT TRACE
set -uo pipefail
runner=$1 script=$2 trace=$3

actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
"$runner" "$script" >"$actual"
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
