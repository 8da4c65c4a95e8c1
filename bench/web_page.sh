#!/usr/bin/env bash
# The browser edition in headless Chromium: page ready, bytes loaded, work on
# the title between input events, main-thread busy time in play. Builds the
# page first (bash scripts/web build). Prints one table.
#   bench/web_page.sh [loads] [idle-seconds] [play-seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web build >/dev/null
bash scripts/web setup-browser >/dev/null
exec node bench/web/page_bench.mjs build-web/site "$@"
