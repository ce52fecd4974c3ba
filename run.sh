#!/usr/bin/env bash
# Installs what is missing, builds a release and starts the game: a window when a display is
# there, else headless with a screenshot.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
game_install_deps
game_install_emoji

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/bin/zandoria "$@"
else
  echo "No display: running headless; the last frame is written to zandoria-screenshot.png"
  exec build/release/bin/zandoria --headless --frames 600 --screenshot zandoria-screenshot.png "$@"
fi
