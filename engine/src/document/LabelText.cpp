// Converting label text with glibc's iconv, in one pass with one converter.
#include "document/LabelText.h"

#include <iconv.h>

#include <cerrno>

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

}  // namespace

std::string LabelTextForDocument(const std::string& text, TextConversionWork* work) {
    return Transcode("GB18030", "UTF-8", text, ReplacementGb18030, work);
}

std::string LabelTextFromDocument(const std::string& bytes, TextConversionWork* work) {
    return Transcode("UTF-8", "GB18030", bytes, ReplacementUtf8, work);
}
