#!/usr/bin/env bash
# Only the SDL host may include SDL or X11: the game, the runtime core,
# storage and the virtual host build without them.
set -euo pipefail
src=$1/src
found=$(grep -rlE '#include *[<"](SDL|X11/|fontconfig/)' "$src" | grep -v "^$src/runtime/sdl/" || true)
if [ -n "$found" ]; then
  echo "these files outside src/runtime/sdl include SDL, X11 or fontconfig:"
  echo "$found"
  exit 1
fi
