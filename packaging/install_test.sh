#!/usr/bin/env bash
# Installs the build into a scratch prefix, checks the desktop files there and
# starts the installed program away from the build tree, so that it has to
# find its pictures from where it was installed.
# Usage: install_test.sh CMAKE BUILD_DIR BINDIR DATADIR PICTURES_DIR APP_ID
set -euo pipefail

cmake=$1 build=$2 bindir=$3 datadir=$4 pictures_dir=$5 app_id=$6
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
  echo "install: $*" >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >"$prefix/install.log" || fail "$(cat "$prefix/install.log")"
program=$prefix/$bindir/tank-battle
data=$prefix/$datadir
pictures=$prefix/$pictures_dir
desktop=$data/applications/tank-battle.desktop
metainfo=$data/metainfo/$app_id.metainfo.xml

[ -x "$program" ] || fail "no program at $program"
[ -f "$pictures/mainfrm_background.png" ] || fail "no pictures in $pictures"
for size in 48 64 128 256; do
  icon=$data/icons/hicolor/${size}x$size/apps/tank-battle.png
  [ -f "$icon" ] || fail "no icon at $icon"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x$size" ] || fail "$icon is not ${size}x$size"
done

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[ -f "$data/applications/$launchable" ] || fail "the metainfo launches $launchable, which is not installed"

run() {
  (cd / && env -u DISPLAY -u WAYLAND_DISPLAY HOME="$prefix/home" XDG_DATA_HOME="$prefix/home/data" "$@" "$program")
}

status=0
run 2>"$prefix/nodisplay.err" || status=$?
[ "$status" -eq 1 ] || fail "without a display the exit status is $status, not 1"
grep -q "display" "$prefix/nodisplay.err" || fail "without a display: $(cat "$prefix/nodisplay.err")"
grep -q "picture" "$prefix/nodisplay.err" && fail "without a display: $(cat "$prefix/nodisplay.err")"

# SDL's dummy driver needs no display and lets the game load its pictures.
# The game then waits for keys until it is stopped.
status=0
run timeout 2 env SDL_VIDEODRIVER=dummy 2>"$prefix/dummy.err" || status=$?
[ "$status" -eq 124 ] || fail "the installed game did not start: $(cat "$prefix/dummy.err")"

# An installed program uses the installed pictures only.
rm "$pictures/title.png"
status=0
run timeout 10 env SDL_VIDEODRIVER=dummy 2>"$prefix/missing.err" || status=$?
[ "$status" -eq 1 ] || fail "with title.png removed the exit status is $status, not 1"
grep -qF "$pictures/title.png" "$prefix/missing.err" ||
  fail "with title.png removed: $(cat "$prefix/missing.err")"

# With no pictures at all it names every folder it looked in.
rm -r "$pictures"
status=0
run timeout 10 env SDL_VIDEODRIVER=dummy 2>"$prefix/none.err" || status=$?
[ "$status" -eq 1 ] || fail "without pictures the exit status is $status, not 1"
grep -qF "looked in $pictures, $prefix/$bindir/assets)" "$prefix/none.err" ||
  fail "without pictures: $(cat "$prefix/none.err")"
[ "$(wc -l < "$prefix/none.err")" -eq 1 ] || fail "without pictures, more than one line: $(cat "$prefix/none.err")"
echo "install: ok"
