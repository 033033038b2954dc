// Documents are written with the program's own GB18030 tables, without the C
// library's converter, byte for byte as that converter wrote them: every
// document the tests hold and a cube labelled with every kind of text.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "../IconvText.h"
#include "DocumentTestSupport.h"
#include "GameFixture.h"
#include "document/LabelText.h"
#include "scene/SceneLinks.h"

namespace {

namespace fs = std::filesystem;

class DocumentLabelBytesTest : public GameFixture {
protected:
    void TearDown() override {
        // The documents bring their own views; later tests expect the first one.
        GetGame().NewScene();
        GetGame().SetUnit(100, 100);
    }

    static std::vector<std::string> LabelTexts() {
        std::vector<std::string> texts;
        for (const ShapePtr& shape : ReachableShapes(Scene()))
            if (auto* label = dynamic_cast<Label*>(shape.get())) texts.push_back(label->text);
        return texts;
    }

    // Each label is written as the C converter wrote it, where the document
    // holds it; the saved scene reads back with the same labels and is saved
    // to the same bytes again. Returns how many labels there were.
    static std::size_t ExpectSavedAsTheConverterWroteIt() {
        const std::string saved = SavedScene();
        const std::vector<std::string> texts = LabelTexts();
        for (const std::string& text : texts) {
            SCOPED_TRACE(text);
            const std::string bytes = Gb18030WithIconv(text);
            EXPECT_EQ(LabelTextForDocument(text), bytes);
            EXPECT_NE(saved.find(" " + std::to_string(bytes.size()) + " " + bytes),
                      std::string::npos);
        }
        EXPECT_TRUE(LoadSceneText(saved));
        EXPECT_EQ(SavedScene(), saved);
        // Text that is not UTF-8 reads back with U+FFFD in its place.
        std::vector<std::string> readBack = LabelTexts();
        std::vector<std::string> written;
        for (const std::string& text : texts)
            written.push_back(LabelTextFromDocument(LabelTextForDocument(text)));
        std::sort(readBack.begin(), readBack.end());
        std::sort(written.begin(), written.end());
        EXPECT_EQ(readBack, written);
        return texts.size();
    }
};

TEST_F(DocumentLabelBytesTest, EveryDocumentOfTheTestsIsWrittenAsTheConverterWroteIt) {
    std::size_t read = 0;
    std::size_t labels = 0;
    for (const fs::path& document : TestDocuments()) {
        SCOPED_TRACE(document.string());
        const std::string bytes = ReadFileBytes(document);
        // Documents that are refused are other tests' concern.
        if (!LoadSceneText(bytes)) continue;
        ++read;
        labels += ExpectSavedAsTheConverterWroteIt();
    }
    // Most of them read; the regressions include inputs the reader refuses.
    EXPECT_GE(read, 19u);
    EXPECT_GE(labels, 2u);
}

TEST_F(DocumentLabelBytesTest, ACubeLabelledWithEveryKindOfTextIsWrittenAsTheConverterWroteIt) {
    const char* labels[] = {
        "A",                     // ASCII
        "顶点甲",                // GBK
        "楼",                    // GBK bytes C2 A5, valid UTF-8 as well
        "\xE2\x82\xAC",          // € : two bytes in GB18030, one in the old code page
        "\xE1\xB8\xBF",          // ḿ : a two-byte code that moved between editions
        "\xF0\x9F\x98\x80",      // 😀 : four bytes, beyond the Basic Multilingual Plane
        "\xC2\x80\xEF\xBF\xBF",  // four-byte codes of the Basic Multilingual Plane
        "B\xFF\xE4\xB8",         // bytes that are not UTF-8
    };
    GameApi& g = GetGame();
    int corner = 0;
    for (int x : {0, 1})
        for (int y : {0, 1})
            for (int z : {0, 1}) g.CreatePN(x, y, z, labels[corner++]);
    g.CreatePolyhedron();
    ASSERT_EQ(Scene().polyhedra.size(), 1u);
    EXPECT_EQ(ExpectSavedAsTheConverterWroteIt(), 8u);
}

}  // namespace
