#!/usr/bin/env bash
# The committed pictures must be exactly what the generator makes, so nobody edits them by hand
# and a change to the generator is never left uncommitted in assets/.
set -euo pipefail

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT

python3 -B "$root/tools/assets/make_assets.py" "$fresh"

bad=()
while IFS= read -r name; do
  if [ ! -f "$root/assets/$name" ]; then
    bad+=("missing from assets/: $name")
  elif ! cmp -s "$fresh/$name" "$root/assets/$name"; then
    bad+=("differs: $name")
  fi
done < <(cd "$fresh" && find . -type f -name '*.png' | sed 's|^\./||' | sort)

while IFS= read -r name; do
  [ -f "$fresh/$name" ] || bad+=("not made by the generator: $name")
done < <(cd "$root/assets" && find . -type f -name '*.png' | sed 's|^\./||' | sort)

if [ ${#bad[@]} -gt 0 ]; then
  printf '%s\n' "${bad[@]}" >&2
  echo "Remake them with: python3 tools/assets/make_assets.py" >&2
  exit 1
fi
echo "assets match the generator ($(cd "$fresh" && find . -type f | wc -l) pictures)"
