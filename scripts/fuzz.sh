#!/usr/bin/env bash
# Builds the document fuzzer with clang in build-fuzz/ and fuzzes for the given
# number of seconds (default 20), starting from the committed seeds. New inputs
# go to build-fuzz/corpus; an input that breaks the reader is written to
# build-fuzz/ and makes this script fail. Without clang 14 and its runtime
# (Debian: clang-14, libclang-rt-14-dev) it says so and does nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"

if ! command -v clang++-14 >/dev/null 2>&1 || ! dpkg -s libclang-rt-14-dev >/dev/null 2>&1; then
  echo "fuzz: clang-14 or libclang-rt-14-dev is not installed; skipping the fuzzing pass"
  exit 0
fi

CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORIX_FUZZ=ON -DQUORIX_BUILD_TESTS=OFF -DQUORIX_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target document_fuzzer >/dev/null
mkdir -p build-fuzz/corpus
build-fuzz/tests/fuzz/document_fuzzer -max_len=8192 -max_total_time="$seconds" \
  -artifact_prefix=build-fuzz/ -print_final_stats=1 \
  build-fuzz/corpus tests/fuzz/corpus 2>&1 | grep -E "^stat::number_of_executed_units|ERROR|SUMMARY" || true
# libFuzzer leaves a crash-*, leak-* or timeout-* file for every input that broke the reader.
if compgen -G "build-fuzz/crash-*" >/dev/null || compgen -G "build-fuzz/leak-*" >/dev/null ||
   compgen -G "build-fuzz/timeout-*" >/dev/null; then
  echo "fuzz: inputs that break the reader are in build-fuzz/"
  exit 1
fi
