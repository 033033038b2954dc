#!/usr/bin/env bash
# Builds the document fuzzer with clang in build-fuzz/ and fuzzes for the given
# number of seconds (default 20), starting from the committed seeds. New inputs
# go to build-fuzz/corpus and the fuzzer's output to build-fuzz/fuzz.log. The
# script fails when an input breaks the reader (written to build-fuzz/) and when
# libFuzzer stops looking for leaks after each input, which it does when memory
# grows from input to input. Without clang 14 and its runtime (Debian:
# clang-14, libclang-rt-14-dev) it says so and does nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"

if ! command -v clang++-14 >/dev/null 2>&1 || ! dpkg -s libclang-rt-14-dev >/dev/null 2>&1; then
  echo "fuzz: clang-14 or libclang-rt-14-dev is not installed; skipping the fuzzing pass"
  exit 0
fi

source scripts/compiler-launcher.sh
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORIX_FUZZ=ON -DQUORIX_BUILD_TESTS=OFF -DQUORIX_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target document_fuzzer >/dev/null
mkdir -p build-fuzz/corpus
build-fuzz/tests/fuzz/document_fuzzer -max_len=8192 -max_total_time="$seconds" \
  -artifact_prefix=build-fuzz/ -print_final_stats=1 \
  build-fuzz/corpus tests/fuzz/corpus >build-fuzz/fuzz.log 2>&1 || true
grep -E "^stat::number_of_executed_units|ERROR|SUMMARY|disabled leak detection" build-fuzz/fuzz.log || true
# libFuzzer leaves a crash-*, leak-* or timeout-* file for every input that broke the reader.
if compgen -G "build-fuzz/crash-*" >/dev/null || compgen -G "build-fuzz/leak-*" >/dev/null ||
   compgen -G "build-fuzz/timeout-*" >/dev/null; then
  echo "fuzz: inputs that break the reader are in build-fuzz/"
  exit 1
fi
# Leaks are looked for after an input only while each input gives back what it
# took; libFuzzer gives up when inputs keep leaving memory behind.
if grep -q "disabled leak detection" build-fuzz/fuzz.log; then
  echo "fuzz: memory grew from input to input, so leaks went unchecked (build-fuzz/fuzz.log)"
  exit 1
fi
