#!/usr/bin/env bash
# Installs what is missing, builds Quorix and runs every test, then a short
# fuzzing pass over the document reader when clang is installed.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
scripts/fuzz.sh 20
