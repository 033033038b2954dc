// Documents in every layout the program must open: the version-3 layout it
// writes itself, the older version-3 layout with counted shared pointers, and
// the current layout of Debian's Boost. Each, with a label in Chinese, reads
// into the same scene.
#include <gtest/gtest.h>

#include <boost/archive/text_oarchive.hpp>
#include <functional>
#include <sstream>

#include "GameFixture.h"
#include "LegacyDocumentWriter.h"
#include "DocumentTestSupport.h"

namespace {

class DocumentLayoutsTest : public GameFixture {
protected:
    static void BuildLabelledSolid() {
        GameApi& g = GetGame();
        BuildCornerTetrahedron("顶点甲", "B");
        g.ClearSelected();
        g.CreatePN(3, 3, 0, "");
        g.CreatePN(3, 3, 2, "");
        g.ConstructLine();
        g.ConstructPoint(2);
        g.Move(4);
    }

    template <class Archive>
    static std::string WriteWith() {
        std::ostringstream out;
        {
            Archive archive(out);
            archive << TheGame().scene << TheGame().axes;
        }
        return out.str();
    }
};

struct Layout {
    const char* name;
    const char* header;
    std::function<std::string()> write;
};

TEST_F(DocumentLayoutsTest, EveryLayoutReadsIntoTheSameScene) {
    BuildLabelledSolid();
    const std::string reference = SavedScene();
    // The label is stored in GBK: 顶 is B6 A5.
    EXPECT_NE(reference.find("\xB6\xA5"), std::string::npos);

    const Layout layouts[] = {
        {"version 3, plain shared pointers", "22 serialization::archive 3 ",
         [] { return WriteWith<SceneOArchive>(); }},
        {"version 3, counted shared pointers", "22 serialization::archive 3 ",
         [] { return WriteWith<Legacy132OArchive>(); }},
        {"current library", "22 serialization::archive 18",
         [] { return WriteWith<boost::archive::text_oarchive>(); }},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        const std::string text = layout.write();
        EXPECT_EQ(text.rfind(layout.header, 0), 0u);
        ASSERT_TRUE(LoadSceneText(text));
        EXPECT_EQ(SavedScene(), reference);
        EXPECT_EQ(Scene().points.front()->label->text, "顶点甲");
    }
}

TEST_F(DocumentLayoutsTest, TheCountedLayoutWritesSharedPointersWithVersionZeroAndACount) {
    BuildLabelledSolid();
    // The scene (class version 1), then the first empty kind registration:
    // the plain layout writes its class info "0 1" and the null pointer; the
    // counted one "0 0", the null pointer, the count's class info and a null
    // count, and the next registration no more count class info.
    EXPECT_EQ(WriteWith<SceneOArchive>().rfind("22 serialization::archive 3 0 1 0 1 -1 0 1 -1 ", 0),
              0u);
    EXPECT_EQ(WriteWith<Legacy132OArchive>().rfind(
                  "22 serialization::archive 3 0 1 0 0 -1 0 0 -1 0 0 -1 -1 ", 0),
              0u);
}

TEST_F(DocumentLayoutsTest, CarriageReturnLineEndsReadTheSame) {
    BuildLabelledSolid();
    const std::string reference = SavedScene();
    std::string crlf;
    for (char c : reference) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    ASSERT_NE(crlf, reference);
    ASSERT_TRUE(LoadSceneText(crlf));
    EXPECT_EQ(SavedScene(), reference);
}

}  // namespace
