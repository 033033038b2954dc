// Pictures of hidden lines: small scenes drawn through the drawing context into
// a surface without a window and compared pixel by pixel with a reference PNG
// kept beside this test. On a mismatch the actual picture (NAME.out.png) and a
// difference picture (NAME.diff.png) are written next to the reference.
#include <QImage>
#include <QString>
#include <functional>

#include "HiddenLineSupport.h"
#include "IRendox.h"
#include "draw/DDC.h"

namespace hidden {
namespace {

constexpr int width = 160;
constexpr int height = 160;

class HiddenLinePictureTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        UseDefaultView();
        View().originX = 60.0f;
        View().originY = 100.0f;
        View().unitX = 60.0f;
        View().unitY = 60.0f;
    }

    // One frame: clear to white, run `draw`, present, and read the front image.
    static QImage Render(const std::function<void(DC&)>& draw) {
        IRendox* surface = CreateRendox(0);
        EXPECT_EQ(surface->CreateSurfaces(0, 0, width, height), 1);
        surface->Clear(int(0xFFFFFFFF));
        surface->BeginFrame();
        DDC dc;
        dc.SetSurface(surface);
        draw(dc);
        surface->EndFrame();
        surface->Present();
        int w = 0, h = 0, pitch = 0;
        const unsigned char* pixels = surface->FrontPixels(w, h, pitch);
        if (!pixels) return QImage();
        return QImage(pixels, w, h, pitch, QImage::Format_RGB32).copy();
    }

    static void ExpectMatchesReference(const QImage& actual, const QString& name) {
        ASSERT_FALSE(actual.isNull());
        const QString base = QString(QUORIX_TEST_DATA) + "/engine/hidden/references/" + name;
        const QImage expected(base + ".png");
        const QImage got = actual.convertToFormat(QImage::Format_RGB32);
        bool same = !expected.isNull() && expected.size() == got.size();
        QImage diff(got.size(), QImage::Format_RGB32);
        diff.fill(Qt::white);
        for (int y = 0; same && y < got.height(); ++y)
            for (int x = 0; x < got.width(); ++x)
                if ((got.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF)) {
                    diff.setPixel(x, y, qRgb(255, 0, 255));
                    same = false;
                }
        if (same) return;
        got.save(base + ".out.png");
        if (!expected.isNull()) diff.save(base + ".diff.png");
        ADD_FAILURE() << "picture differs from " << base.toStdString() << ".png; see "
                      << name.toStdString() << ".out.png";
    }
};

// Seen from the default view, the two faces at the edge from (0, 0, 1) to
// (0, 1, 0) face away, so that edge is drawn dashed; the other five are solid.
TEST_F(HiddenLinePictureTest, TetrahedronDrawsItsHiddenEdgeDashed) {
    const PolyhedronPtr solid = SolidOf(AtAll({{0, 0, 1}, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}}));
    const QImage picture = Render([&](DC& dc) {
        solid->ComputePlane();
        solid->ResetHidden();
        solid->Draw(dc, 0xFF0000);
    });
    int dashedEdges = 0;
    for (const CLinePtr& e : solid->edges) dashedEdges += !e->CanBeHidden();
    EXPECT_EQ(dashedEdges, 1);
    ExpectMatchesReference(picture, "tetrahedron_hidden_edge");
}

// A segment running behind a square face is dashed between the two places
// where it passes under the face's outline.
TEST_F(HiddenLinePictureTest, SegmentBehindAFaceIsDashedWhereCovered) {
    const FacePtr face = FaceOf(AtAll({{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}}));
    const CLinePtr line = SegmentOf(At({0, -0.5, 0.5}), At({0, 1.5, 0.5}));
    const QImage picture = Render([&](DC& dc) {
        face->ComputePlane();
        face->ResetHidden();
        line->ResetHidden();
        line->OccludeBy(*face);
        face->Draw(dc, 0xFF0000);
        line->Draw(dc, 0xFF0000);
    });
    ASSERT_EQ(line->hidden.size(), 1u);
    EXPECT_NEAR(line->hidden.front().lo, 0.073, 0.002);
    EXPECT_NEAR(line->hidden.front().hi, 0.573, 0.002);
    ExpectMatchesReference(picture, "segment_behind_face");
}

}  // namespace
}  // namespace hidden
