// What GB18030 writes for each Unicode scalar value from U+0080 on, as tables
// made from glibc's converter by scripts/make-gb18030-table.sh (below U+0080
// a character is its one byte). Gb18030.cpp turns them into the encoder.
//
// Two-byte codes: a lead byte 0x81-0xFE and a trail byte 0x40-0x7E or
// 0x80-0xFE, numbered (lead - 0x81) * 190 + the trail's place among those 190
// bytes. Gb18030TwoByteSteps gives the code point of every number from 0 to
// 23,939 in turn, each as its difference from the one before (the first from
// 0); a 0 is followed by a count of further code points that each are one
// more than the one before. A few of them lie beyond U+FFFF.
//
// Four-byte codes b1 b2 b3 b4 (b1, b3 0x81-0xFE; b2, b4 0x30-0x39), numbered
// (((b1 - 0x81) * 10 + b2 - 0x30) * 126 + b3 - 0x81) * 10 + b4 - 0x30. Each
// range holds the code points first to last, numbered on from `code`.
//
// A scalar value in neither table has no code: the 24 private-use code points
// whose former two-byte codes now stand for standard characters.
#pragma once

#include <cstddef>
#include <cstdint>

struct Gb18030Range {
    char32_t first;
    char32_t last;
    std::uint32_t code;
};

extern const std::int32_t Gb18030TwoByteSteps[];
extern const std::size_t Gb18030TwoByteStepsSize;
extern const Gb18030Range Gb18030FourByteRanges[];
extern const std::size_t Gb18030FourByteRangesSize;
