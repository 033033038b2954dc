// Label text between UTF-8 in the program and GB18030 (GBK) in documents.
#include <gtest/gtest.h>

#include "document/LabelText.h"

namespace {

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

    TextConversionWork writing;
    LabelTextForDocument(std::string(800 * 1000, '\xFF'), &writing);
    EXPECT_EQ(writing.convertersOpened, 1u);
    EXPECT_EQ(writing.bytesScanned, bytes.size());
    EXPECT_LE(writing.bufferBytes, 4096u);
}

}  // namespace
