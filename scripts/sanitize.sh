#!/usr/bin/env bash
# Builds everything with AddressSanitizer, UBSan and LeakSanitizer in
# build-asan/ and runs every test there.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/compiler-launcher.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORIX_SANITIZE=ON \
  -DQUORIX_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build build-asan -j"$(nproc)"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt" \
  ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
