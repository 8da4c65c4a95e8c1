#!/usr/bin/env bash
# The real program's command line, which needs no display: --help, --version,
# and one line with exit status 2 for anything else or a recording that
# cannot be read.
# Usage: arguments.sh PATH/TO/tank-battle VERSION
set -euo pipefail

program=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "arguments: $*" >&2
  exit 1
}
run() {  # stdout and stderr go to $work/out and $work/err; sets status
  status=0
  env -u DISPLAY HOME="$work/home" XDG_DATA_HOME="$work/data" "$@" >"$work/out" 2>"$work/err" || status=$?
}

run "$program" --version
[ "$status" -eq 0 ] || fail "--version exits $status"
[ "$(cat "$work/out")" = "tank-battle $version" ] || fail "--version prints: $(cat "$work/out")"

run "$program" --help
[ "$status" -eq 0 ] || fail "--help exits $status: $(cat "$work/err")"
[ ! -s "$work/err" ] || fail "--help writes to stderr: $(cat "$work/err")"
for expected in "Usage: tank-battle" "arrow keys" "space" "--version" "The top ten are kept in $work/data/tank-battle/save.ini"; do
  grep -qF -- "$expected" "$work/out" || fail "--help does not say \"$expected\": $(cat "$work/out")"
done

# A save.ini beside the program is the one in use, and --help says so.
mkdir "$work/portable"
cp "$program" "$work/portable/tank-battle"
touch "$work/portable/save.ini"
run "$work/portable/tank-battle" --help
grep -qF "The top ten are kept in $work/portable/save.ini" "$work/out" || fail "--help beside a save.ini: $(cat "$work/out")"

for arguments in "--bogus" "-h" "--help --version" "--version extra" "--record" "--trace t --play" \
  "--play a --play b" "--record r --help"; do
  # shellcheck disable=SC2086 # each case is a list of arguments
  run "$program" $arguments
  [ "$status" -eq 2 ] || fail "\"$arguments\" exits $status, not 2"
  [ ! -s "$work/out" ] || fail "\"$arguments\" writes to stdout: $(cat "$work/out")"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "\"$arguments\" does not give one line: $(cat "$work/err")"
  grep -q "^tank-battle: .*--help" "$work/err" || fail "\"$arguments\" says: $(cat "$work/err")"
done

# The line names the argument that is not understood.
run "$program" play now
grep -qF 'unexpected argument "play"' "$work/err" || fail "\"play now\" says: $(cat "$work/err")"
# A recording that is not there: one line, status 2, before any window.
run "$program" --play "$work/none.script"
[ "$status" -eq 2 ] || fail "--play of a missing file exits $status"
[ "$(cat "$work/err")" = "$work/none.script: cannot read the script" ] || fail "--play of a missing file says: $(cat "$work/err")"
echo "arguments: ok"
