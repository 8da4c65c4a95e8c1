# Sourced by compare.sh and record.sh: a replay runs in a program folder of
# its own, which starts with NAME.ini as its "save.ini" when the replay has one.

# Usage: run_replay RUNNER SCRIPT FOLDER >TRACE
run_replay() {
  local runner=$1 script=$2 folder=$3
  local fixture=${script%.script}.ini
  if [ -f "$fixture" ]; then cp "$fixture" "$folder/save.ini"; fi
  "$runner" --dir "$folder" "$script"
}

# The ranking file the replay must leave behind: NAME.saved.ini, else the
# NAME.ini it started from, untouched; nothing when it has neither.
expected_ranking() {
  local base=${1%.script}
  if [ -f "$base.saved.ini" ]; then
    echo "$base.saved.ini"
  elif [ -f "$base.ini" ]; then
    echo "$base.ini"
  fi
}
