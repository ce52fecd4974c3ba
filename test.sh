#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
game_install_deps
game_install_emoji

jobs=$(nproc)
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer (memory faults and
# undefined behaviour stop the test), then the tests of code that other threads call into under
# ThreadSanitizer. GAME_QUICK_TEST=1 skips both.
if [ "${GAME_QUICK_TEST:-0}" != "1" ]; then
  cmake --preset asan >/dev/null
  cmake --build --preset asan -j "$jobs"
  ctest --preset asan -j "$jobs"

  cmake --preset tsan >/dev/null
  cmake --build --preset tsan -j "$jobs"
  ctest --preset tsan -j "$jobs" -L tsan
fi
