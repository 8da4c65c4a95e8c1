#!/usr/bin/env bash
# Builds the Debian package with scripts/package and checks it as a packager
# would: lintian, its contents and fields, that apt resolves it, and that the
# program unpacked into a scratch root runs from there.
# Needs lintian, dpkg-dev and, for the smoke test, Xvfb.
# Usage: package_test.sh SOURCE_DIR BUILD_DIR VERSION SMOKE_SCRIPT
set -euo pipefail

source_dir=$1 build=$2 version=$3 smoke=$4
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() {
  echo "package: $*" >&2
  exit 1
}

bash "$source_dir/scripts/package" "$build" >"$build.log" 2>&1 || fail "scripts/package failed: $(tail -20 "$build.log")"
deb=$build/tank-battle_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb"

# No error and no warning; the overrides shipped in the package say why.
lintian --fail-on error,warning --no-tag-display-limit "$deb" || fail "lintian rejects $deb"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = tank-battle ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), not $version"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Homepage)" ] || fail "no Homepage"
for dependency in fonts-ipafont-gothic libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libc6; do
  field Depends | tr ',' '\n' | grep -q "^ *$dependency\b" || fail "Depends lacks $dependency: $(field Depends)"
done

# Every picture of the sources and the files a desktop and a distribution
# need, all under /usr/games and /usr/share.
dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|' | grep -v '/$' | sort >"$root/contents"
expected=(
  /usr/games/tank-battle
  /usr/games/tank-battle-replay
  /usr/share/applications/tank-battle.desktop
  /usr/share/metainfo/io.github.tank_battle.TankBattle.metainfo.xml
  /usr/share/man/man6/tank-battle.6.gz
  /usr/share/man/man6/tank-battle-replay.6.gz
  /usr/share/doc/tank-battle/copyright
  /usr/share/doc/tank-battle/changelog.gz
)
for size in 48 64 128 256; do expected+=("/usr/share/icons/hicolor/${size}x$size/apps/tank-battle.png"); done
for picture in "$source_dir"/assets/*.png; do expected+=("/usr/share/games/tank-battle/${picture##*/}"); done
for file in "${expected[@]}"; do
  grep -qxF "$file" "$root/contents" || fail "$file is not in the package"
done
stray=$(grep -vE '^/usr/(games|share)/' "$root/contents" || true)
[ -z "$stray" ] || fail "files outside /usr/games and /usr/share: $stray"

# apt finds everything the package depends on.
apt-get install --simulate "$(realpath "$deb")" >"$root/apt.log" 2>&1 ||
  fail "apt-get install --simulate: $(cat "$root/apt.log")"

dpkg-deb -x "$deb" "$root/fs"
program=$root/fs/usr/games/tank-battle
# The installed replay runner checks a recorded game as the tests do.
"$root/fs/usr/games/tank-battle-replay" "$source_dir/tests/replays/recorded_game.script" >"$root/replayed" ||
  fail "the installed tank-battle-replay failed"
cmp -s "$root/replayed" "$source_dir/tests/replays/recorded_game.trace" ||
  fail "the installed tank-battle-replay does not replay the recorded game to its trace"
[ "$("$program" --version)" = "tank-battle $version" ] || fail "--version prints $("$program" --version)"
# The one version shows everywhere it is written down.
grep -qF "<release version=\"$version\"" "$root/fs/usr/share/metainfo/io.github.tank_battle.TankBattle.metainfo.xml" ||
  fail "the metainfo's release is not $version"
zcat "$root/fs/usr/share/man/man6/tank-battle.6.gz" | grep -q "^\.TH TANK-BATTLE 6 .*\"tank-battle $version\"" ||
  fail "the manual page is not of version $version"
zcat "$root/fs/usr/share/doc/tank-battle/changelog.gz" >"$root/changelog"
changelog_version=$(dpkg-parsechangelog -l "$root/changelog" -S Version)
[ "$changelog_version" = "$version" ] ||
  fail "the changelog's last entry is $changelog_version, not $version: add an entry to packaging/debian/changelog"
# Nothing of the machine it was built on is compiled in.
for path in "$source_dir" "$(realpath "$build")"; do
  ! grep -qaF "$path" "$program" || fail "the program holds the path $path"
done

# The unpacked program finds its pictures from /usr/games of the scratch root.
bash "$smoke" "$program" || fail "the unpacked program fails the smoke test"
echo "package: ok ($deb)"
