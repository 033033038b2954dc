// Label text between UTF-8 in the program and GB18030 (GBK) in documents.
#include <gtest/gtest.h>

#include <cstring>

#include "../../IconvText.h"
#include "document/LabelText.h"

namespace {

// The UTF-8 bytes of the scalar value `c`.
std::string Utf8(char32_t c) {
    std::string bytes;
    if (c < 0x80) {
        bytes += static_cast<char>(c);
    } else if (c < 0x800) {
        bytes += static_cast<char>(0xC0 | (c >> 6));
        bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        bytes += static_cast<char>(0xE0 | (c >> 12));
        bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (c >> 18));
        bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (c & 0x3F));
    }
    return bytes;
}

// One scalar value as UTF-32 in the machine's order, as iconv takes it.
std::string Utf32(char32_t c) {
    std::string bytes(sizeof c, '\0');
    std::memcpy(&bytes[0], &c, sizeof c);
    return bytes;
}

struct Conversion {
    const char* name;
    std::string text;       // as the program holds it
    std::string document;   // as a document holds it
};

TEST(LabelTextTest, TextIsStoredInGb18030AndReadBackUnchanged) {
    const Conversion cases[] = {
        {"ASCII stays as it is", "A1", "A1"},
        {"Chinese becomes GBK", "甲乙", "\xBC\xD7\xD2\xD2"},
        {"outside GBK: four-byte GB18030", "\xF0\x9F\x98\x80", "\x94\x39\xFC\x36"},
        // GBK bytes that are valid UTF-8 too are still GBK, both ways.
        {"楼 (C2 A5, which would read as UTF-8 ¥)", "楼", "\xC2\xA5"},
        {"隆 (C2 A1, which would read as UTF-8 ¡)", "隆", "\xC2\xA1"},
        {"聽 (C2 A0)", "聽", "\xC2\xA0"},
        {"empty", "", ""},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LabelTextForDocument(c.text), c.document);
        EXPECT_EQ(LabelTextFromDocument(c.document), c.text);
    }
}

TEST(LabelTextTest, EachByteThatDoesNotConvertBecomesOneReplacementCharacter) {
    const Conversion reads[] = {
        // 0xFF never starts a GB18030 character; 0xBC 0xD7 is 甲.
        {"a byte that starts nothing", "\xEF\xBF\xBD甲", "\xFF\xBC\xD7"},
        {"a lead byte cut off at the end", "A\xEF\xBF\xBD", "A\xBC"},
        {"two bad bytes", "\xEF\xBF\xBD\xEF\xBF\xBD" "A", "\xFF\xFF" "A"},
    };
    for (const Conversion& c : reads) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LabelTextFromDocument(c.document), c.text);
    }
    // Text that is not UTF-8 is written as U+FFFD (84 31 A4 37), so it reads back.
    EXPECT_EQ(LabelTextForDocument("A\xFF" "B"), "A\x84\x31\xA4\x37" "B");
    EXPECT_EQ(LabelTextFromDocument(LabelTextForDocument("\xC3")), "\xEF\xBF\xBD");
}

// A label of nothing but undecodable bytes once opened a converter and a
// buffer four times the rest of the text for every byte.
TEST(LabelTextTest, UndecodableLabelIsReadInOnePassWithOneConverter) {
    const std::string bytes(800 * 1000, '\xFF');
    TextConversionWork work;
    const std::string text = LabelTextFromDocument(bytes, &work);
    EXPECT_EQ(text.size(), bytes.size() * 3);
    EXPECT_EQ(text.substr(text.size() - 3), "\xEF\xBF\xBD");
    EXPECT_EQ(work.convertersOpened, 1u);
    EXPECT_EQ(work.bytesScanned, bytes.size());
    EXPECT_LE(work.bufferBytes, 4096u);

    // Writing takes no converter at all.
    TextConversionWork writing;
    LabelTextForDocument(std::string(800 * 1000, '\xFF'), &writing);
    EXPECT_EQ(writing.convertersOpened, 0u);
    EXPECT_EQ(writing.bytesScanned, bytes.size());
    EXPECT_EQ(writing.bufferBytes, 0u);
}

// UTF-32 in the machine's byte order, as char32_t values are held.
const char* MachineUtf32() {
    const char32_t one = 1;
    return *reinterpret_cast<const char*>(&one) == 1 ? "UTF-32LE" : "UTF-32BE";
}

// The program's tables write every scalar value as glibc's converter does,
// and the converter, which reads documents, reads each back. The few values
// the converter has no code for are written as U+FFFD.
TEST(LabelTextTest, EveryScalarValueIsWrittenAsTheCConverterWritesIt) {
    iconv_t encoder = iconv_open("GB18030", MachineUtf32());
    iconv_t decoder = iconv_open(MachineUtf32(), "GB18030");
    ASSERT_NE(encoder, reinterpret_cast<iconv_t>(-1));
    ASSERT_NE(decoder, reinterpret_cast<iconv_t>(-1));
    // One conversion of `in`; empty when the converter refuses it.
    const auto convert = [](iconv_t converter, std::string in) {
        char out[16];
        char* inAt = &in[0];
        char* outAt = out;
        std::size_t inLeft = in.size();
        std::size_t outLeft = sizeof out;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        if (iconv(converter, &inAt, &inLeft, &outAt, &outLeft) == static_cast<std::size_t>(-1))
            return std::string();
        return std::string(out, sizeof out - outLeft);
    };
    int withoutCode = 0;
    int differing = 0;
    for (char32_t c = 0; c <= 0x10FFFF && differing < 5; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const std::string written = LabelTextForDocument(Utf8(c));
        const std::string expected = convert(encoder, Utf32(c));
        if (expected.empty()) ++withoutCode;
        const std::string readBack = convert(decoder, written);
        const bool right = expected.empty() ? written == "\x84\x31\xA4\x37"
                                            : written == expected && readBack == Utf32(c);
        if (!right) {
            ++differing;
            ADD_FAILURE() << std::hex << "U+" << static_cast<unsigned>(c);
        }
    }
    iconv_close(encoder);
    iconv_close(decoder);
    EXPECT_EQ(differing, 0);
    // Private-use values whose two-byte codes now stand for standard characters.
    EXPECT_EQ(withoutCode, 24);
}

// Text that is not UTF-8 is written byte for byte as the C converter wrote
// it: each byte that starts no well-formed character becomes one U+FFFD.
TEST(LabelTextTest, TextThatIsNotUtf8IsWrittenAsTheCConverterWroteIt) {
    const char* texts[] = {
        "\xC0\x80",              // overlong NUL
        "\xE0\x9F\xBF",          // overlong three-byte form
        "\xF0\x8F\xBF\xBF",      // overlong four-byte form
        "\xED\xA0\x80",          // a surrogate
        "\xF4\x90\x80\x80",      // beyond U+10FFFF
        "\xF8\x88\x80\x80\x80",  // a five-byte form
        "\xE4\xB8" "A",          // cut off before another character
        "\xE4\xB8",              // cut off at the end
        "\x80\xBF" "\xE7\x94\xB2",  // stray continuation bytes, then 甲
        "\xC2",
        "\xF4\x8F\xBF\xBF" "\xEF\xBF\xBF" "\xED\x9F\xBF",  // the last values before each gap
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(LabelTextForDocument(text), Gb18030WithIconv(text));
    }
}

}  // namespace
