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
# ThreadSanitizer, then a brief libFuzzer run of each parser of outside input. GAME_QUICK_TEST=1
# skips all three.
if [ "${GAME_QUICK_TEST:-0}" != "1" ]; then
  cmake --preset asan >/dev/null
  cmake --build --preset asan -j "$jobs"
  ctest --preset asan -j "$jobs"

  cmake --preset tsan >/dev/null
  cmake --build --preset tsan -j "$jobs"
  ctest --preset tsan -j "$jobs" -L tsan

  # The parsers of outside input under libFuzzer (clang), each for a few seconds from its
  # committed seeds; what a run finds goes to a scratch folder, not into the seeds. The
  # singletons a first input creates live to the end, so leak checks are the ASan run's. The
  # preset leaves out UBSan's pointer-overflow check: the system rapidjson's stack adds an
  # offset to a null pointer on every parse (harmless, but fatal under that check).
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "$jobs" --target fuzz_all
  for seeds in tests/fuzz/corpus/*/; do
    name=$(basename "$seeds")
    found=$(mktemp -d)
    "build/fuzz/bin/fuzz_$name" -max_total_time="${GAME_FUZZ_SECONDS:-10}" -timeout=10 -rss_limit_mb=2048 \
      -detect_leaks=0 -print_final_stats=1 -artifact_prefix="$found/" "$found" "$seeds"
    rm -rf "$found"
  done
fi
