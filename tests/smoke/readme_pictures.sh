#!/usr/bin/env bash
# The README's pictures are the ones tools/screenshots.sh takes: it takes
# each of them afresh from the real program, at the committed size, and
# nothing the README does not show.
# Usage: readme_pictures.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
root=$1 build=$2
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
fail() {
  echo "readme_pictures: $*" >&2
  exit 1
}
size() { identify -format '%wx%h' "$1"; }

bash "$root/tools/screenshots.sh" "$fresh" "$build" >/dev/null
shown=$(grep -o 'docs/pictures/[a-z_]*\.png' "$root/README.md" | sort -u)
[ -n "$shown" ] || fail "the README shows no pictures from docs/pictures"
for picture in $shown; do
  name=$(basename "$picture")
  [ -f "$fresh/$name" ] || fail "the script does not take $name"
  [ -f "$root/$picture" ] || fail "$picture is not committed"
  [ "$(size "$fresh/$name")" = "$(size "$root/$picture")" ] ||
    fail "$name is $(size "$fresh/$name") from the program, $(size "$root/$picture") in docs/pictures"
done
for taken in "$fresh"/*.png; do
  grep -q "docs/pictures/$(basename "$taken")" "$root/README.md" || fail "the README does not show $(basename "$taken")"
done
echo "readme_pictures: ok"
