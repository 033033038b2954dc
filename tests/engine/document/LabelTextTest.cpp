// Label text between UTF-8 in the program and GBK (GB18030) in documents.
#include <gtest/gtest.h>

#include "document/LabelText.h"

namespace {

struct Conversion {
    const char* name;
    std::string text;       // as the program holds it
    std::string document;   // as a document holds it
};

TEST(LabelTextTest, TextIsStoredInGbkAndReadBackUnchanged) {
    const Conversion cases[] = {
        {"ASCII stays as it is", "A1", "A1"},
        {"Chinese becomes GBK", "甲乙", "\xBC\xD7\xD2\xD2"},
        {"outside GBK: four-byte GB18030", "\xF0\x9F\x98\x80", "\x94\x39\xFC\x36"},
        {"GBK bytes that would read as other UTF-8 stay UTF-8", "\xE8\x81\xBD", "\xE8\x81\xBD"},
        {"empty", "", ""},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LabelTextForDocument(c.text), c.document);
        EXPECT_EQ(LabelTextFromDocument(c.document), c.text);
    }
}

TEST(LabelTextTest, BytesThatAreNeitherUtf8NorGb18030BecomeReplacementCharacters) {
    // 0xFF never starts a GB18030 character; 0xBC 0xD7 is 甲.
    EXPECT_EQ(LabelTextFromDocument("\xFF\xBC\xD7"), "\xEF\xBF\xBD甲");
    // A lead byte cut off at the end.
    EXPECT_EQ(LabelTextFromDocument("A\xBC"), "A\xEF\xBF\xBD");
}

}  // namespace
