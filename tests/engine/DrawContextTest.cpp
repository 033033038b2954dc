// The drawing context: projection of view points to pixels,
// the pen, and what DDC forwards to its surface. A gmock IRendox records the
// calls; the last test draws a frame onto the real surface library.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>

#include <cmath>
#include <cstdint>
#include <limits>

#include "IRendox.h"
#include "draw/DDC.h"
#include "math/Point3D.h"
#include "view/ViewState.h"

namespace {

using ::testing::_;
using ::testing::InSequence;
using ::testing::Return;
using ::testing::StrEq;
using ::testing::StrictMock;

class MockRendox : public IRendox {
public:
    MOCK_METHOD(void, ReleaseSurfaces, (), (override));
    MOCK_METHOD(void, Clear, (int colour), (override));
    MOCK_METHOD(int, BeginFrame, (), (override));
    MOCK_METHOD(int, DrawLine, (int x0, int y0, int x1, int y1, int colour, int style), (override));
    MOCK_METHOD(int, EndFrame, (), (override));
    MOCK_METHOD(int, Present, (), (override));
    MOCK_METHOD(int, DrawText, (int x, int y, const char* text, int colour), (override));
    MOCK_METHOD(int, DrawEllipse, (int left, int top, int right, int bottom, int colour),
                (override));
    MOCK_METHOD(int, CreateSurfaces, (int left, int top, int right, int bottom), (override));
    MOCK_METHOD(void, SetGdiObject, (void* handle), (override));
    MOCK_METHOD(const unsigned char*, FrontPixels, (int& width, int& height, int& pitch),
                (const, override));
};

constexpr int kColour = 0x00123456;

// ViewState is process-wide: every test starts from the default projection
// (origin 300, 300; 100 pixels per unit) and gets the previous state back.
class DrawContext : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = View();
        View().originX = 300.0f;
        View().originY = 300.0f;
        View().unitX = 100.0f;
        View().unitY = 100.0f;
    }
    void TearDown() override { View() = saved_; }

private:
    ViewState saved_;
};

TEST_F(DrawContext, LineToDrawsFromThePenAndMovesIt) {
    StrictMock<MockRendox> surface;
    DDC dc;
    dc.SetSurface(&surface);
    {
        InSequence order;
        EXPECT_CALL(surface, DrawLine(300, 300, 400, 200, kColour, 0)).WillOnce(Return(1));
        // The pen is now (400, 200).
        EXPECT_CALL(surface, DrawLine(400, 200, 250, 350, kColour, 0)).WillOnce(Return(0));
    }
    EXPECT_EQ(dc.MoveTo(0, 0, 0), 1);
    EXPECT_EQ(dc.LineTo(0, 1, 1, kColour), 1);
    EXPECT_EQ(dc.LineTo(5, -0.5f, -0.5f, kColour), 1);  // depth x is dropped; 1 whatever DrawLine says
}

TEST_F(DrawContext, DashToPassesStyleOne) {
    StrictMock<MockRendox> surface;
    DDC dc;
    dc.SetSurface(&surface);
    {
        InSequence order;
        EXPECT_CALL(surface, DrawLine(300, 300, 400, 200, kColour, 1)).WillOnce(Return(1));
        EXPECT_CALL(surface, DrawLine(400, 200, 400, 300, kColour, 0)).WillOnce(Return(1));
        EXPECT_CALL(surface, DrawLine(400, 300, 300, 300, kColour, 1)).WillOnce(Return(1));
    }
    dc.MoveTo(0, 0, 0);
    EXPECT_EQ(dc.DashTo(0, 1, 1, kColour), 1);
    EXPECT_EQ(dc.LineTo(0, 1, 0, kColour), 1);
    EXPECT_EQ(dc.DashTo(0, 0, 0, kColour), 1);
}

TEST_F(DrawContext, ProjectionTruncates) {
    StrictMock<MockRendox> surface;
    DDC dc;
    dc.SetSurface(&surface);
    // X = trunc(300 + 100 * 0.019) = 301, Y = trunc(300 - 100 * 0.019) = 298.
    EXPECT_CALL(surface, DrawLine(301, 298, 301, 298, kColour, 0)).WillOnce(Return(1));
    dc.MoveTo(0, 0.019f, 0.019f);
    dc.LineTo(0, 0.019f, 0.019f, kColour);
}

TEST_F(DrawContext, CircleRadiusIsAFixedHundredPixelsPerUnit) {
    StrictMock<MockRendox> surface;
    DDC dc;
    dc.SetSurface(&surface);
    {
        InSequence order;
        // 0.03f * 100 in double is just below 3: R = 2.
        EXPECT_CALL(surface, DrawEllipse(298, 298, 302, 302, kColour)).WillOnce(Return(1));
        // Unit 50/50: the same R; the centre (0, 1, 1) moves to (350, 250).
        EXPECT_CALL(surface, DrawEllipse(298, 298, 302, 302, kColour)).WillOnce(Return(1));
        EXPECT_CALL(surface, DrawEllipse(348, 248, 352, 252, kColour)).WillOnce(Return(1));
    }
    dc.DrawCircle(0, 0, 0, 0.03f, kColour);
    View().unitX = 50.0f;
    View().unitY = 50.0f;
    dc.DrawCircle(0, 0, 0, 0.03f, kColour);
    dc.DrawCircle(0, 1, 1, 0.03f, kColour);
}

// A circle's box is handed over in ints: a radius too large for the pixel
// range, or not a number, draws nothing, and the largest one drawn keeps its
// box in the int range even around a centre that saturated.
TEST_F(DrawContext, CirclesBeyondThePixelRangeAreLeftOut) {
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    struct Box {
        int left, top, right, bottom;
    };
    const struct {
        const char* name;
        float y, radius;
        bool drawn;
        Box box;
    } cases[] = {
        {"the largest radius drawn", 0, 1e7f, true,
         {300 - 1000000000, 300 - 1000000000, 300 + 1000000000, 300 + 1000000000}},
        {"the largest radius around a saturated centre", 1e30f, 1e7f, true,
         {0, 300 - 1000000000, 2000000000, 300 + 1000000000}},
        {"one float step beyond", 0, std::nextafter(1e7f, Infinity), false, {}},
        {"the largest float", 0, std::numeric_limits<float>::max(), false, {}},
        {"infinity", 0, Infinity, false, {}},
        {"minus infinity", 0, -Infinity, false, {}},
        {"not a number", 0, std::numeric_limits<float>::quiet_NaN(), false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StrictMock<MockRendox> surface;
        DDC dc;
        dc.SetSurface(&surface);
        if (c.drawn)
            EXPECT_CALL(surface,
                        DrawEllipse(c.box.left, c.box.top, c.box.right, c.box.bottom, kColour))
                .WillOnce(Return(1));
        EXPECT_EQ(dc.DrawCircle(0, c.y, 0, c.radius, kColour), 1);
    }
}

TEST_F(DrawContext, TextAndClearAreForwarded) {
    StrictMock<MockRendox> surface;
    DDC dc;
    dc.SetSurface(&surface);
    EXPECT_CALL(surface, DrawText(400, 200, StrEq("线段"), kColour)).WillOnce(Return(0));
    EXPECT_CALL(surface, Clear(-1));
    EXPECT_EQ(dc.DrawText(0, 1, 1, "线段", kColour), 1);
    dc.Clear(-1);
}

TEST_F(DrawContext, DrawLineForwardsTheSurfaceResult) {
    StrictMock<MockRendox> surface;
    DDC dc;
    dc.SetSurface(&surface);
    EXPECT_CALL(surface, DrawLine(1, 2, 3, 4, 5, 6)).WillOnce(Return(7));
    EXPECT_EQ(dc.DrawLine(1, 2, 3, 4, 5, 6), 7);
}

TEST_F(DrawContext, SetOriginMovesTheProjection) {
    StrictMock<MockRendox> surface;
    DDC dc;
    dc.SetSurface(&surface);
    EXPECT_CALL(surface, DrawLine(10, 20, 110, -80, kColour, 0)).WillOnce(Return(1));
    dc.SetOrigin(10, 20);
    EXPECT_FLOAT_EQ(View().originX, 10.0f);
    EXPECT_FLOAT_EQ(View().originY, 20.0f);
    dc.MoveTo(0, 0, 0);
    dc.LineTo(0, 1, 1, kColour);
}

TEST_F(DrawContext, SetSurfaceReturnsThePreviousSurface) {
    StrictMock<MockRendox> a, b;
    DDC dc;
    EXPECT_EQ(dc.SetSurface(&a), nullptr);
    EXPECT_EQ(dc.SetSurface(&b), &a);
    EXPECT_EQ(dc.SetSurface(nullptr), &b);
    EXPECT_EQ(dc.SetSurface(nullptr), nullptr);
}

TEST_F(DrawContext, WithoutSurfaceNothingIsDrawnButThePenMoves) {
    DDC dc;
    dc.MoveTo(0, 0, 0);
    EXPECT_EQ(dc.LineTo(0, 1, 1, kColour), 1);  // pen -> (400, 200)
    EXPECT_EQ(dc.DrawLine(0, 0, 1, 1, kColour, 0), 0);
    EXPECT_EQ(dc.DrawText(0, 0, 0, "A", kColour), 1);
    dc.DrawCircle(0, 0, 0, 0.03f, kColour);
    dc.Clear(kColour);

    StrictMock<MockRendox> surface;
    dc.SetSurface(&surface);
    EXPECT_CALL(surface, DrawLine(400, 200, 500, 300, kColour, 0)).WillOnce(Return(1));
    dc.LineTo(0, 2, 0, kColour);
}

// Segments that reach far beyond the window are cut to the pixel range along
// their own line before they become whole pixels, so they keep their slope
// where they cross the window (clamping each end on its own would not).
TEST_F(DrawContext, FarSegmentsKeepTheirSlope) {
    struct Line {
        int x0, y0, x1, y1;
    };
    const struct {
        const char* name;
        Point3D from, to;
        bool drawn;
        Line expected;  // to within one pixel
    } cases[] = {
        // (300, 300) to (2.6e9 + 300, -0.8e9 + 300): slope -0.8 / 2.6.
        {"from the window to a point without an answer", Point3D(0, 0, 0),
         Point3D(0, 130000, 40000), true, {300, 300, 1000000000, -307691915}},
        {"across the window, both ends far away", Point3D(0, -130000, 40000),
         Point3D(0, 130000, -40000), true,
         {-1000000000, -307692100, 1000000000, 307692515}},
        {"wholly beyond the range", Point3D(0, 100000, 0), Point3D(0, 200000, 1), false, {}},
        {"an end that is not a number", Point3D(0, 0, 0),
         Point3D(0, std::numeric_limits<float>::quiet_NaN(), 0), false, {}},
        {"an end at infinity", Point3D(0, 0, 0),
         Point3D(0, std::numeric_limits<float>::infinity(), 1), false, {}},
    };
    View().unitX = View().unitY = 20000.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StrictMock<MockRendox> surface;
        DDC dc;
        dc.SetSurface(&surface);
        Line drawn{};
        if (c.drawn)
            EXPECT_CALL(surface, DrawLine(_, _, _, _, kColour, 0))
                .WillOnce([&](int x0, int y0, int x1, int y1, int, int) {
                    drawn = {x0, y0, x1, y1};
                    return 1;
                });
        dc.MoveTo(c.from.x, c.from.y, c.from.z);
        dc.LineTo(c.to.x, c.to.y, c.to.z, kColour);
        if (!c.drawn) continue;
        EXPECT_NEAR(drawn.x0, c.expected.x0, 1);
        EXPECT_NEAR(drawn.y0, c.expected.y0, 1);
        EXPECT_NEAR(drawn.x1, c.expected.x1, 1);
        EXPECT_NEAR(drawn.y1, c.expected.y1, 1);
    }
}

// The pen keeps the far end itself, not where its segment was cut.
TEST_F(DrawContext, ThePenMovesToTheUncutEnd) {
    StrictMock<MockRendox> surface;
    DDC dc;
    dc.SetSurface(&surface);
    View().unitX = View().unitY = 20000.0f;
    {
        InSequence order;
        EXPECT_CALL(surface, DrawLine(300, 300, 1000000000, _, kColour, 0)).WillOnce(Return(1));
        EXPECT_CALL(surface, DrawLine(1000000000, _, 300, 300 - 20000, kColour, 1))
            .WillOnce(Return(1));
    }
    dc.MoveTo(0, 0, 0);
    dc.LineTo(0, 130000, 40000, kColour);
    dc.DashTo(0, 0, 1, kColour);
}

// --- Onto the real surface ---------------------------------------------------

// Text needs a QGuiApplication (fonts). The engine tests have no main of their
// own, so one is made here if nobody made one; it stays for the process.
void EnsureGuiApplication() {
    if (QCoreApplication::instance() != nullptr) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "engine_tests";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);  // intentionally never destroyed
}

TEST_F(DrawContext, DrawsAFrameOntoTheRealSurface) {
    EnsureGuiApplication();
    IRendox* surface = CreateRendox(0);
    ASSERT_NE(surface, nullptr);
    DDC dc;
    dc.SetSurface(surface);

    ASSERT_EQ(surface->CreateSurfaces(0, 0, 600, 500), 1);
    dc.Clear(static_cast<int>(0xFFFFFFFFu));
    ASSERT_EQ(surface->BeginFrame(), 1);
    dc.MoveTo(0, 0, 0);
    dc.LineTo(0, 1, 0, 0x00FF0000);   // (300, 300) -> (400, 300), solid red
    dc.MoveTo(0, 0, 0);
    dc.DashTo(0, 0, -1, 0x000000FF);  // (300, 300) -> (300, 400), dashed blue
    dc.DrawCircle(0, -1, 1, 0.03f, 0x0000FF00);  // ellipse (198, 198)-(202, 202)
    dc.DrawText(0, 1, 1, "线段", 0);              // top-left at (400, 200)
    ASSERT_EQ(surface->EndFrame(), 0);
    ASSERT_EQ(surface->Present(), 0);
    dc.SetSurface(nullptr);

    int width = 0, height = 0, pitch = 0;
    const unsigned char* front = surface->FrontPixels(width, height, pitch);
    ASSERT_NE(front, nullptr);
    ASSERT_EQ(width, 600);
    ASSERT_EQ(height, 500);
    auto rgb = [&](int x, int y) {
        return reinterpret_cast<const std::uint32_t*>(front + y * pitch)[x] & 0xFFFFFFu;
    };

    // The solid line, except its first pixel, which the dashed line overwrote.
    for (int x = 301; x <= 400; ++x) EXPECT_EQ(rgb(x, 300), 0xFF0000u) << x;
    EXPECT_EQ(rgb(401, 300), 0xFFFFFFu);
    // The dashed line: 4 on, 3 off from (300, 300).
    for (int y = 300; y <= 400; ++y)
        EXPECT_EQ(rgb(300, y), (y - 300) % 7 < 4 ? 0x0000FFu : 0xFFFFFFu) << y;
    EXPECT_EQ(rgb(300, 401), 0xFFFFFFu);

    // The circle: green outline within columns and rows 198..201, nothing outside.
    int green = 0;
    for (int y = 190; y < 210; ++y)
        for (int x = 190; x < 210; ++x) {
            const std::uint32_t p = rgb(x, y);
            if (p == 0xFFFFFFu) continue;
            EXPECT_EQ(p, 0x00FF00u) << x << "," << y;
            EXPECT_TRUE(x >= 198 && x <= 201 && y >= 198 && y <= 201) << x << "," << y;
            ++green;
        }
    EXPECT_GT(green, 4);

    // The text: ink to the right of and below (400, 200), none left of or above it.
    int ink = 0;
    for (int y = 180; y < 240; ++y)
        for (int x = 380; x < 460; ++x)
            if (y < 300 && rgb(x, y) != 0xFFFFFFu) {
                EXPECT_GE(x, 400);
                EXPECT_GE(y, 200);
                ++ink;
            }
    EXPECT_GT(ink, 40);
}

}  // namespace
