// Converting label text with glibc's iconv.
#include "document/LabelText.h"

#include <iconv.h>

namespace {

// Converts `size` bytes at `data` and appends the result to `to`. Returns the
// number of bytes taken: all of them, or those before the first sequence that
// is not valid in `fromCode` or cannot be written in `toCode`.
size_t ConvertPrefix(const char* toCode, const char* fromCode, const char* data, size_t size,
                     std::string& to) {
    iconv_t cd = iconv_open(toCode, fromCode);
    if (cd == reinterpret_cast<iconv_t>(-1)) return 0;
    // Four output bytes per input byte cover every pair of these encodings.
    std::string buffer(size * 4 + 4, '\0');
    char* in = const_cast<char*>(data);
    size_t inLeft = size;
    char* out = &buffer[0];
    size_t outLeft = buffer.size();
    iconv(cd, &in, &inLeft, &out, &outLeft);
    iconv_close(cd);
    to.append(buffer.data(), buffer.size() - outLeft);
    return size - inLeft;
}

bool Convert(const char* toCode, const char* fromCode, const std::string& from, std::string& to) {
    to.clear();
    return ConvertPrefix(toCode, fromCode, from.data(), from.size(), to) == from.size();
}

}  // namespace

bool IsValidUtf8(const std::string& text) {
    std::string ignored;
    return Convert("UTF-8", "UTF-8", text, ignored);
}

std::string LabelTextForDocument(const std::string& text) {
    std::string gb;
    if (!Convert("GB18030", "UTF-8", text, gb)) return text;
    if (gb != text && IsValidUtf8(gb)) return text;
    return gb;
}

std::string LabelTextFromDocument(const std::string& bytes) {
    if (IsValidUtf8(bytes)) return bytes;
    std::string text;
    size_t start = 0;
    while (start < bytes.size()) {
        start += ConvertPrefix("UTF-8", "GB18030", bytes.data() + start, bytes.size() - start, text);
        if (start < bytes.size()) {
            text += "\xEF\xBF\xBD";  // U+FFFD for the byte that does not decode
            ++start;
        }
    }
    return text;
}
