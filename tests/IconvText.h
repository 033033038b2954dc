// Label text converted by the C library's iconv, as the program wrote labels
// before it had its own GB18030 tables: the reference its tables are held to.
#pragma once

#include <iconv.h>

#include <cerrno>
#include <string>

// Converts `from` in one pass; each byte the converter cannot take is passed
// over and `replacement` written in its place.
inline std::string ConvertWithIconv(const char* toCode, const char* fromCode,
                                    const std::string& from, const std::string& replacement) {
    std::string to;
    iconv_t cd = iconv_open(toCode, fromCode);
    if (cd == reinterpret_cast<iconv_t>(-1)) return to;
    char* in = const_cast<char*>(from.data());
    size_t inLeft = from.size();
    while (inLeft > 0) {
        char buffer[4096];
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        const size_t result = iconv(cd, &in, &inLeft, &out, &outLeft);
        const int error = errno;
        to.append(buffer, sizeof buffer - outLeft);
        if (result != static_cast<size_t>(-1) || error == E2BIG) continue;
        if (error != EILSEQ && error != EINVAL) break;
        to += replacement;
        ++in;
        --inLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
    return to;
}

// UTF-8 label text as GB18030, written by iconv.
inline std::string Gb18030WithIconv(const std::string& text) {
    return ConvertWithIconv("GB18030", "UTF-8", text, "\x84\x31\xA4\x37");
}
