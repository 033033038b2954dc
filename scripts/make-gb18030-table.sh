#!/usr/bin/env bash
# Writes engine/src/document/Gb18030Table.cpp, the table that label text is
# encoded to GB18030 with, from this system's glibc converter. Run it once
# after a change of glibc's GB18030 mapping; the test
# LabelTextTest.EveryScalarValueIsWrittenAsTheCConverterWritesIt compares the
# table with the converter.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++17 -O2 -Wall -Wextra -o "$work/make-table" scripts/gb18030/MakeGb18030Table.cpp
"$work/make-table" > "$work/Gb18030Table.cpp"
mv "$work/Gb18030Table.cpp" engine/src/document/Gb18030Table.cpp
