// The GB18030 encoder: two-byte codes looked up by code point, four-byte
// codes worked out from their range.
#include "document/Gb18030.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "document/Gb18030Table.h"

namespace {

struct TwoByteCode {
    char32_t codePoint;
    std::uint16_t number;
};

// The two-byte table turned round: every code point that has a two-byte
// code, with the code's number, sorted by code point. Made once, on first use.
const std::vector<TwoByteCode>& TwoByteCodes() {
    // The steps are unpacked on the first call only, and C++ makes other threads wait for that, so
    // later calls just share the finished vector.
    static const std::vector<TwoByteCode> codes = [] {
        std::vector<TwoByteCode> byCodePoint;
        char32_t codePoint = 0;
        std::uint16_t number = 0;
        for (std::size_t i = 0; i < Gb18030TwoByteStepsSize; ++i) {
            if (Gb18030TwoByteSteps[i] != 0) {
                codePoint += static_cast<char32_t>(Gb18030TwoByteSteps[i]);
                byCodePoint.push_back({codePoint, number++});
            } else {
                // The inner ++i consumes the count, so the outer loop resumes after it. Steps 5,
                // 0, 2 give code points 5, 6, 7, and the next difference counts from 7.
                for (std::int32_t further = Gb18030TwoByteSteps[++i]; further > 0; --further)
                    byCodePoint.push_back({++codePoint, number++});
            }
        }
        // The steps come in code number order, but the binary search in AppendGb18030 needs code
        // point order.
        std::sort(
            byCodePoint.begin(), byCodePoint.end(),
            [](const TwoByteCode& a, const TwoByteCode& b) { return a.codePoint < b.codePoint; });
        return byCodePoint;
    }();
    return codes;
}

void AppendByte(std::uint32_t byte, std::string& bytes) {
    bytes += static_cast<char>(static_cast<unsigned char>(byte));
}

}  // namespace

bool AppendGb18030(char32_t c, std::string& bytes) {
    if (c < 0x80) {
        AppendByte(c, bytes);
        return true;
    }
    const std::vector<TwoByteCode>& twoByte = TwoByteCodes();
    const auto code = std::lower_bound(
        twoByte.begin(), twoByte.end(), c,
        [](const TwoByteCode& code, char32_t value) { return code.codePoint < value; });
    if (code != twoByte.end() && code->codePoint == c) {
        // The trail bytes skip 0x7F.
        const std::uint32_t trail = code->number % 190;
        AppendByte(0x81 + code->number / 190, bytes);
        // Number 253 has lead 0x82 and place 63 (0x3F), which becomes 0x80; place 62 becomes 0x7E.
        AppendByte(trail + (trail < 0x3F ? 0x40 : 0x41), bytes);
        return true;
    }
    const Gb18030Range* end = Gb18030FourByteRanges + Gb18030FourByteRangesSize;
    const Gb18030Range* range =
        std::upper_bound(Gb18030FourByteRanges, end, c,
                         [](char32_t value, const Gb18030Range& r) { return value < r.first; });
    // Only the range before the one found can hold `c`. The first test keeps `--range` inside the
    // table, and a refusal comes before anything is appended.
    if (range == Gb18030FourByteRanges || c > (--range)->last) return false;
    // The number is split from its last digit up: 39417 gives fourth 7, third 35, then 31, written
    // as 84 31 A4 37.
    std::uint32_t number = range->code + (c - range->first);
    const std::uint32_t fourth = number % 10;
    number /= 10;
    const std::uint32_t third = number % 126;
    number /= 126;
    AppendByte(0x81 + number / 10, bytes);
    AppendByte(0x30 + number % 10, bytes);
    AppendByte(0x81 + third, bytes);
    AppendByte(0x30 + fourth, bytes);
    return true;
}
