// The Qt drawing surface: the
// frame cycle, lines only inside a frame, clipping to the back buffer, text and
// ellipses through the painter, and presenting into a widget.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "../../surface/src/SurfaceFactory.h"
#include "IRendox.h"
#include "WriteLine.h"

namespace {

constexpr int kWhite = static_cast<int>(0xFFFFFFFFu);

// The front image (the last presented frame) as a QImage copy.
QImage Front(const IRendox& surface) {
    int w = 0, h = 0, pitch = 0;
    const unsigned char* pixels = surface.FrontPixels(w, h, pitch);
    if (pixels == nullptr) return QImage();
    return QImage(pixels, w, h, pitch, QImage::Format_RGB32).copy();
}

// The raw 32-bit value of a pixel, top byte included.
std::uint32_t Raw(const QImage& image, int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(image.constScanLine(y))[x];
}

std::uint32_t Rgb(const QImage& image, int x, int y) { return Raw(image, x, y) & 0xFFFFFFu; }

int CountNonWhite(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Rgb(image, x, y) != 0xFFFFFFu) ++n;
    return n;
}

// One frame of w x h: clear to white, run `draw` between BeginFrame and
// EndFrame, present, and return the front image.
template <typename Draw>
QImage Frame(IRendox& s, int w, int h, Draw draw) {
    EXPECT_EQ(s.CreateSurfaces(0, 0, w, h), 1);
    s.Clear(kWhite);
    EXPECT_EQ(s.BeginFrame(), 1);
    draw(s);
    EXPECT_EQ(s.EndFrame(), 0);
    EXPECT_EQ(s.Present(), 0);
    return Front(s);
}

TEST(RendoxSurface, CreateRendoxReturnsOneObjectForTheProcess) {
    IRendox* first = CreateRendox(0);
    ASSERT_NE(first, nullptr);
    // Later calls ignore their argument (it is never looked at).
    EXPECT_EQ(CreateRendox(0), first);
    EXPECT_EQ(CreateRendox(0x1234), first);
}

TEST(RendoxSurface, WithoutBackBufferNothingHappens) {
    std::unique_ptr<IRendox> s = NewRendoxSurface(0);
    int w = -1, h = -1, pitch = -1;
    EXPECT_EQ(s->FrontPixels(w, h, pitch), nullptr);
    EXPECT_EQ(w, 0);
    s->Clear(kWhite);
    EXPECT_EQ(s->BeginFrame(), 0);
    EXPECT_EQ(s->DrawLine(0, 0, 5, 5, 0, 0), 1);
    EXPECT_EQ(s->DrawText(0, 0, "x", 0), 1);
    EXPECT_EQ(s->DrawEllipse(0, 0, 5, 5, 0), 1);
    EXPECT_NE(s->EndFrame(), 0);
    EXPECT_NE(s->Present(), 0);
    EXPECT_EQ(s->FrontPixels(w, h, pitch), nullptr);
}

TEST(RendoxSurface, FrameCycleWithoutWindow) {
    IRendox& s = *CreateRendox(0);
    const QImage front = Frame(s, 8, 6, [](IRendox& f) {
        EXPECT_EQ(f.DrawLine(0, 0, 7, 5, 0x00FF0000, 0), 1);
        EXPECT_EQ(f.DrawLine(0, 5, 7, 5, 0x000000FF, 1), 1);
    });
    ASSERT_EQ(front.size(), QSize(8, 6));

    // The same lines written by the line writer into white memory.
    std::vector<std::uint32_t> expected(8 * 6, 0xFFFFFFFFu);
    auto* bytes = reinterpret_cast<unsigned char*>(expected.data());
    WriteLine(0, 0, 7, 5, 0x00FF0000, 0, bytes, 32, 32, 8, 6);
    WriteLine(0, 5, 7, 5, 0x000000FF, 1, bytes, 32, 32, 8, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(Raw(front, x, y), expected[static_cast<std::size_t>(y * 8 + x)])
                << x << "," << y;
}

TEST(RendoxSurface, ClearWritesTheRawValue) {
    IRendox& s = *CreateRendox(0);
    ASSERT_EQ(s.CreateSurfaces(0, 0, 4, 3), 1);
    s.Clear(0x00123456);
    ASSERT_EQ(s.Present(), 0);
    const QImage front = Front(s);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(Raw(front, x, y), 0x00123456u);
}

TEST(RendoxSurface, DrawLineWritesOnlyInsideAFrame) {
    IRendox& s = *CreateRendox(0);
    ASSERT_EQ(s.CreateSurfaces(0, 0, 10, 10), 1);
    s.Clear(kWhite);
    EXPECT_EQ(s.DrawLine(0, 0, 9, 9, 0, 0), 1);  // before BeginFrame
    ASSERT_EQ(s.BeginFrame(), 1);
    EXPECT_EQ(s.BeginFrame(), 0);  // already open
    ASSERT_EQ(s.EndFrame(), 0);
    EXPECT_NE(s.EndFrame(), 0);    // nothing left to close
    EXPECT_EQ(s.DrawLine(0, 9, 9, 0, 0, 0), 1);  // after EndFrame
    ASSERT_EQ(s.Present(), 0);
    EXPECT_EQ(CountNonWhite(Front(s)), 0);
}

TEST(RendoxSurface, BackBufferIsTheRectangleSizeAndClipsLines) {
    IRendox& s = *CreateRendox(0);
    // Screen rectangle 640 wide, 480 high, anywhere on the screen.
    const QImage front = [&] {
        EXPECT_EQ(s.CreateSurfaces(100, 50, 740, 530), 1);
        s.Clear(kWhite);
        EXPECT_EQ(s.BeginFrame(), 1);
        s.DrawLine(-10, 479, 700, 479, 0, 0);   // bottom row, clipped at both ends
        s.DrawLine(639, -5, 639, 1000, 0, 0);   // last column
        s.DrawLine(640, 0, 640, 479, 0, 0);     // x = 640 is outside
        s.DrawLine(0, 480, 639, 480, 0, 0);     // y = 480 is outside
        EXPECT_EQ(s.EndFrame(), 0);
        EXPECT_EQ(s.Present(), 0);
        return Front(s);
    }();
    ASSERT_EQ(front.size(), QSize(640, 480));
    for (int x = 0; x < 640; ++x) EXPECT_EQ(Rgb(front, x, 479), 0u) << x;
    for (int y = 0; y < 480; ++y) EXPECT_EQ(Rgb(front, 639, y), 0u) << y;
    EXPECT_EQ(CountNonWhite(front), 640 + 480 - 1);
}

TEST(RendoxSurface, NonPositiveSizeFailsAndLeavesNoBackBuffer) {
    IRendox& s = *CreateRendox(0);
    EXPECT_EQ(s.CreateSurfaces(10, 10, 10, 50), 0);
    EXPECT_EQ(s.BeginFrame(), 0);
    EXPECT_EQ(s.CreateSurfaces(10, 10, 50, 5), 0);
    EXPECT_EQ(s.BeginFrame(), 0);
    EXPECT_NE(s.Present(), 0);
    EXPECT_EQ(s.CreateSurfaces(10, 10, 12, 11), 1);
    EXPECT_EQ(s.BeginFrame(), 1);
    EXPECT_EQ(s.EndFrame(), 0);
}

TEST(RendoxSurface, ReleaseSurfacesTwiceIsHarmless) {
    IRendox& s = *CreateRendox(0);
    ASSERT_EQ(s.CreateSurfaces(0, 0, 6, 6), 1);
    ASSERT_EQ(s.BeginFrame(), 1);
    s.ReleaseSurfaces();  // ends the open frame as well
    s.ReleaseSurfaces();
    EXPECT_EQ(s.BeginFrame(), 0);
    EXPECT_EQ(s.DrawLine(0, 0, 5, 5, 0, 0), 1);
    EXPECT_NE(s.Present(), 0);
    // And the surface works again afterwards.
    const QImage front = Frame(s, 6, 6, [](IRendox& f) { f.DrawLine(0, 0, 5, 0, 0, 0); });
    EXPECT_EQ(CountNonWhite(front), 6);
}

TEST(RendoxSurface, PresentKeepsTheFrontImageUntilTheNextPresent) {
    IRendox& s = *CreateRendox(0);
    Frame(s, 5, 5, [](IRendox& f) { f.DrawLine(0, 2, 4, 2, 0, 0); });
    // A new frame drawn but not presented leaves the front image alone.
    ASSERT_EQ(s.CreateSurfaces(0, 0, 5, 5), 1);
    s.Clear(0);
    s.ReleaseSurfaces();
    const QImage front = Front(s);
    ASSERT_EQ(front.size(), QSize(5, 5));
    EXPECT_EQ(CountNonWhite(front), 5);
}

// Text colour c is the colour it names: pixels of red text on white are white
// blended with pure red (r = 255, g = b), some of them strongly red.
TEST(RendoxSurface, TextShowsTheColourItNames) {
    struct Case {
        int colour;
        int main;  // the component that stays 255 in every blended pixel: 16 red, 0 blue
    };
    for (const Case c : {Case{0x00FF0000, 16}, Case{0x000000FF, 0}}) {
        IRendox& s = *CreateRendox(0);
        const QImage front = Frame(s, 120, 40, [&](IRendox& f) {
            EXPECT_EQ(f.DrawText(4, 6, "Quorix", c.colour), 1);
        });
        int strong = 0, inked = 0;
        for (int y = 0; y < front.height(); ++y) {
            for (int x = 0; x < front.width(); ++x) {
                const std::uint32_t p = Rgb(front, x, y);
                if (p == 0xFFFFFFu) continue;
                ++inked;
                // Nothing above or left of the top-left corner.
                EXPECT_GE(x, 4);
                EXPECT_GE(y, 6);
                const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                const int mainValue = (p >> c.main) & 0xFF;
                EXPECT_EQ(mainValue, 255) << std::hex << p;
                if (c.main == 16) {
                    EXPECT_EQ(g, b) << std::hex << p;
                } else {
                    EXPECT_EQ(r, g) << std::hex << p;
                }
                if (g < 100) ++strong;
            }
        }
        EXPECT_GT(inked, 30);
        EXPECT_GT(strong, 10);
    }
}

TEST(RendoxSurface, EmptyTextDrawsNothing) {
    IRendox& s = *CreateRendox(0);
    const QImage front = Frame(s, 40, 20, [](IRendox& f) {
        EXPECT_EQ(f.DrawText(2, 2, "", 0), 1);
        EXPECT_EQ(f.DrawText(2, 2, nullptr, 0), 1);
    });
    EXPECT_EQ(CountNonWhite(front), 0);
}

// "线段" renders glyphs from the installed CJK font: ink, and the two
// characters differ (missing glyphs would draw two identical boxes).
TEST(RendoxSurface, ChineseTextRendersGlyphs) {
    IRendox& s = *CreateRendox(0);
    const QImage both = Frame(s, 80, 30, [](IRendox& f) { f.DrawText(2, 2, "线段", 0); });
    EXPECT_GT(CountNonWhite(both), 40);
    const QImage first = Frame(s, 30, 30, [](IRendox& f) { f.DrawText(2, 2, "线", 0); });
    const QImage second = Frame(s, 30, 30, [](IRendox& f) { f.DrawText(2, 2, "段", 0); });
    EXPECT_GT(CountNonWhite(first), 20);
    EXPECT_GT(CountNonWhite(second), 20);
    EXPECT_NE(first, second);
}

TEST(RendoxSurface, SelectedFontIsUsedFromTheNextFrame) {
    IRendox& s = *CreateRendox(0);
    auto inkHeight = [](const QImage& image) {
        int top = image.height(), bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (Rgb(image, x, y) != 0xFFFFFFu) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return bottom - top + 1;
    };
    auto drawH = [](IRendox& f) { f.DrawText(0, 0, "H", 0); };
    const int defaultHeight = inkHeight(Frame(s, 100, 100, drawH));
    QFont big;
    big.setPixelSize(60);
    s.SetGdiObject(&big);
    const int bigHeight = inkHeight(Frame(s, 100, 100, drawH));
    s.SetGdiObject(nullptr);
    EXPECT_EQ(inkHeight(Frame(s, 100, 100, drawH)), defaultHeight);
    EXPECT_GT(bigHeight, 35);
    EXPECT_LT(defaultHeight, 25);
}

// The ellipse inscribed in (10,10)-(21,21): outline in the colour, inside
// white, the right column and bottom row of the rectangle left alone.
TEST(RendoxSurface, EllipseIsOutlinedAndFilledWhite) {
    IRendox& s = *CreateRendox(0);
    ASSERT_EQ(s.CreateSurfaces(0, 0, 30, 30), 1);
    s.Clear(0x00000000);
    ASSERT_EQ(s.BeginFrame(), 1);
    EXPECT_EQ(s.DrawEllipse(10, 10, 21, 21, 0x00FF0000), 1);
    ASSERT_EQ(s.EndFrame(), 0);
    ASSERT_EQ(s.Present(), 0);
    const QImage front = Front(s);
    EXPECT_EQ(Rgb(front, 15, 15), 0xFFFFFFu);  // centre
    EXPECT_EQ(Rgb(front, 10, 15), 0xFF0000u);  // left
    EXPECT_EQ(Rgb(front, 15, 10), 0xFF0000u);  // top
    EXPECT_EQ(Rgb(front, 20, 15), 0xFF0000u);  // right: column right - 1
    EXPECT_EQ(Rgb(front, 15, 20), 0xFF0000u);  // bottom: row bottom - 1
    EXPECT_EQ(Rgb(front, 21, 15), 0u);
    EXPECT_EQ(Rgb(front, 15, 21), 0u);
    EXPECT_EQ(Rgb(front, 9, 15), 0u);
    EXPECT_EQ(Rgb(front, 10, 10), 0u);  // the rectangle's corner is outside the ellipse
}

TEST(RendoxSurface, LinesTextAndEllipsesShareTheFrame) {
    IRendox& s = *CreateRendox(0);
    const QImage front = Frame(s, 60, 40, [](IRendox& f) {
        f.DrawLine(0, 0, 59, 0, 0x0000FF00, 0);
        f.DrawEllipse(30, 10, 41, 21, 0x00FF0000);
        f.DrawText(2, 10, "A", 0x000000FF);
        f.DrawLine(0, 39, 59, 39, 0x0000FF00, 0);
    });
    for (int x = 0; x < 60; ++x) {
        EXPECT_EQ(Raw(front, x, 0), 0x0000FF00u);
        EXPECT_EQ(Raw(front, x, 39), 0x0000FF00u);
    }
    EXPECT_EQ(Rgb(front, 30, 15), 0xFF0000u);
    int blue = 0;
    for (int y = 10; y < 30; ++y)
        for (int x = 0; x < 20; ++x)
            if (Rgb(front, x, y) != 0xFFFFFFu) ++blue;
    EXPECT_GT(blue, 5);
}

// Projected sentinel positions (100000 and beyond) reach the surface as they
// are: they draw nothing and break nothing.
TEST(RendoxSurface, FarAwayCoordinatesDrawNothing) {
    IRendox& s = *CreateRendox(0);
    const QImage front = Frame(s, 50, 40, [](IRendox& f) {
        EXPECT_EQ(f.DrawText(100000, 100000, "A", 0), 1);
        EXPECT_EQ(f.DrawText(0x7FFFFFF0, 0x7FFFFFF0, "A", 0), 1);
        EXPECT_EQ(f.DrawEllipse(99998, 99998, 100002, 100002, 0), 1);
        EXPECT_EQ(f.DrawEllipse(-0x7FFFFFFF, -0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0), 1);
        // Next to INT_MIN, where the last row or column of a rectangle is
        // below the int range (the sanitizer build reports an overflow).
        constexpr int Min = std::numeric_limits<int>::min();
        EXPECT_EQ(f.DrawEllipse(Min, Min, Min + 1, Min + 3, 0), 1);
        EXPECT_EQ(f.DrawEllipse(Min, 10, Min + 1, 60, 0), 1);
        EXPECT_EQ(f.DrawEllipse(10, Min, 60, Min + 1, 0), 1);
        EXPECT_EQ(f.DrawLine(100000, 100000, 100300, -20000, 0, 0), 1);
    });
    int nonWhiteOutsideEllipse = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 50; ++x)
            if (Rgb(front, x, y) != 0xFFFFFFu && Rgb(front, x, y) != 0u) ++nonWhiteOutsideEllipse;
    EXPECT_EQ(nonWhiteOutsideEllipse, 0);
}

// The frame presented into a widget shows exactly the front image.
TEST(RendoxSurface, PresentShowsTheFrameInTheWidget) {
    QWidget widget;
    widget.resize(64, 48);
    std::unique_ptr<IRendox> s = NewRendoxSurface(reinterpret_cast<std::intptr_t>(&widget));
    widget.show();
    const QImage front = Frame(*s, 64, 48, [](IRendox& f) {
        f.DrawLine(0, 0, 63, 47, 0x00FF0000, 0);
        f.DrawLine(0, 47, 63, 0, 0x000000FF, 1);
        f.DrawEllipse(20, 10, 31, 21, 0x0000FF00);
        f.DrawText(2, 2, "线段", 0);
    });
    ASSERT_EQ(front.size(), QSize(64, 48));
    const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), front.size());
    int differing = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            if (Rgb(shown, x, y) != Rgb(front, x, y)) ++differing;
    EXPECT_EQ(differing, 0);

    // A second frame replaces the first in the widget.
    const QImage next = Frame(*s, 64, 48, [](IRendox& f) { f.DrawLine(0, 5, 63, 5, 0, 0); });
    const QImage shownNext = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int x = 0; x < 64; ++x) EXPECT_EQ(Rgb(shownNext, x, 5), 0u);
    EXPECT_EQ(CountNonWhite(shownNext), 64);
}

// The surface outlives nothing it does not own: a widget destroyed first is
// simply no longer painted.
TEST(RendoxSurface, WidgetDestroyedBeforeTheSurface) {
    auto widget = std::make_unique<QWidget>();
    widget->resize(16, 16);
    std::unique_ptr<IRendox> s = NewRendoxSurface(reinterpret_cast<std::intptr_t>(widget.get()));
    Frame(*s, 16, 16, [](IRendox& f) { f.DrawLine(0, 0, 15, 15, 0, 0); });
    widget.reset();
    const QImage front = Frame(*s, 16, 16, [](IRendox& f) { f.DrawLine(0, 0, 15, 0, 0, 0); });
    EXPECT_EQ(CountNonWhite(front), 16);
}

}  // namespace
