// Converting label text: to GB18030 with the program's own tables, from
// GB18030 with the C library's iconv, each in one pass.
#include "document/LabelText.h"

#include <iconv.h>

#include <cerrno>

#include "document/Gb18030.h"

namespace {

// Converts `from` in one pass: each byte the converter cannot take (not valid
// in `fromCode`, or a sequence cut off at the end) is passed over and
// `replacement` written in its place. Output goes through one fixed buffer,
// so the work is linear in the text whatever it holds.
std::string Transcode(const char* toCode, const char* fromCode, const std::string& from,
                      const char* replacement, TextConversionWork* work) {
    std::string to;
    if (from.empty()) return to;
    iconv_t cd = iconv_open(toCode, fromCode);
    if (cd == reinterpret_cast<iconv_t>(-1)) return to;
    if (work) ++work->convertersOpened;
    char buffer[4096];
    if (work) work->bufferBytes += sizeof buffer;
    to.reserve(from.size());
    char* in = const_cast<char*>(from.data());
    size_t inLeft = from.size();
    while (inLeft > 0) {
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        const size_t before = inLeft;
        const size_t result = iconv(cd, &in, &inLeft, &out, &outLeft);
        const int error = errno;
        to.append(buffer, sizeof buffer - outLeft);
        if (work) work->bytesScanned += before - inLeft;
        if (result != static_cast<size_t>(-1) || error == E2BIG) continue;
        if (error != EILSEQ && error != EINVAL) break;
        // The converter stopped before a byte it cannot take: skip that one
        // byte, start afresh and go on.
        to += replacement;
        ++in;
        --inLeft;
        if (work) ++work->bytesScanned;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
    return to;
}

// U+FFFD, the replacement character, in UTF-8 and in GB18030.
constexpr const char* ReplacementUtf8 = "\xEF\xBF\xBD";
constexpr const char* ReplacementGb18030 = "\x84\x31\xA4\x37";

// The length of the well-formed UTF-8 sequence that starts text[at], its
// scalar value in `c`; 0 when none starts there (a stray or cut-off byte, an
// overlong form, a surrogate, a value beyond U+10FFFF).
std::size_t DecodeUtf8(const std::string& text, std::size_t at, char32_t& c) {
    const auto byte = [&](std::size_t i) -> unsigned {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0x100;
    };
    const unsigned lead = byte(0);
    std::size_t length = 0;
    // The range of the second byte, which rules out overlong forms,
    // surrogates and values beyond U+10FFFF.
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (lead < 0x80) {
        c = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned next = byte(i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return 0;
        c = (c << 6) | (next & 0x3F);
    }
    return length;
}

}  // namespace

std::string LabelTextForDocument(const std::string& text, TextConversionWork* work) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(text, at, c);
        // A byte that starts no character is passed over alone, as iconv
        // does; a character without a code is written as U+FFFD whole.
        if (length == 0 || !AppendGb18030(c, bytes)) bytes += ReplacementGb18030;
        at += length == 0 ? 1 : length;
    }
    if (work) work->bytesScanned += text.size();
    return bytes;
}

std::string LabelTextFromDocument(const std::string& bytes, TextConversionWork* work) {
    return Transcode("UTF-8", "GB18030", bytes, ReplacementUtf8, work);
}
