#!/usr/bin/env bash
# Writes the stored trace of each replay script anew, after an intended change,
# and its NAME.saved.ini when it has one (create it empty to start keeping one).
# Usage: record.sh SCRIPT...   (the runner: $TANK_REPLAY, else build/bin/tank-battle-replay)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runner=${TANK_REPLAY:-$root/build/bin/tank-battle-replay}
source "$root/tests/replays/replay_folder.sh"
if [ $# -eq 0 ]; then
  echo "usage: record.sh SCRIPT..." >&2
  exit 2
fi
if [ ! -x "$runner" ]; then
  echo "record.sh: no runner at $runner; build it or set TANK_REPLAY" >&2
  exit 2
fi
for script in "$@"; do
  trace=${script%.script}.trace
  saved=${script%.script}.saved.ini
  folder=$(mktemp -d)
  run_replay "$runner" "$script" "$folder" >"$trace.new"
  mv "$trace.new" "$trace"
  echo "wrote $trace"
  if [ -f "$saved" ]; then
    cp "$folder/save.ini" "$saved"
    echo "wrote $saved"
  fi
  rm -rf "$folder"
done
