// The TikZ writer: exact sixteenths of a pixel, one \draw per line, dashed
// lines in the style "hidden", centre lines in "centre", each colour defined once, labels escaped so
// that LaTeX prints them as typed.
#include <gtest/gtest.h>

#include "Figure.h"
#include "IRendox.h"
#include "TikzSurface.h"

namespace {

constexpr int S = Subpixels;

TEST(TikzSurfaceTest, LinesAreWrittenExactlyWithEachColourDefinedOnce) {
    TikzSurface tikz(FigureStyle(), QSizeF(100, 50), 1);
    tikz.DrawLine(S + 1, 2 * S, 10 * S + 8, 3 * S + 15, 0xFF0000, 0);
    tikz.DrawLine(0, 0, S, S, 0xFF0000, 1);
    tikz.DrawLine(0, S, S, S, 0xFF0000, CentreLineStyle);
    const QString text = tikz.Text();
    EXPECT_TRUE(text.contains(QStringLiteral("\\draw[qrxFF0000] (1.0625,2) -- (10.5,3.9375);")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\\draw[qrxFF0000, hidden] (0,0) -- (1,1);")));
    EXPECT_TRUE(text.contains(QStringLiteral("\\draw[qrxFF0000, centre] (0,1) -- (1,1);")));
    EXPECT_EQ(text.count(QStringLiteral("\\definecolor{qrxFF0000}{HTML}{FF0000}")), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("\\useasboundingbox (0,0) rectangle (100,50);")));
}

TEST(TikzSurfaceTest, LabelsAreEscapedForLatex) {
    const struct {
        const char* label;
        const char* written;
    } cases[] = {
        {"点A", "{点A}"},
        {"a_1", "{a\\_1}"},
        {"50%", "{50\\%}"},
        {"{x}", "{\\{x\\}}"},
        {"$&#", "{\\$\\&\\#}"},
        {"\\~^", "{\\textbackslash{}\\textasciitilde{}\\textasciicircum{}}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TikzSurface tikz(FigureStyle(), QSizeF(10, 10), 1);
        tikz.DrawText(0, 0, c.label, 0);
        EXPECT_TRUE(
            tikz.Text().contains(QStringLiteral("at (0,0) ") + QString::fromUtf8(c.written)))
            << tikz.Text().toStdString();
    }
}

TEST(TikzSurfaceTest, ScaleEnlargesTheUnitAndTheStrokes) {
    FigureStyle style;
    style.lineWidth = 2;
    const QString text = TikzSurface(style, QSizeF(10, 10), 2).Text();
    // 0.75 pt per pixel, twice; lines 2 pixels wide, twice; dashes 4 and 3 widths.
    EXPECT_TRUE(text.contains(QStringLiteral("x=1.5pt, y=-1.5pt, line width=3pt")));
    EXPECT_TRUE(text.contains(QStringLiteral("dash pattern=on 12pt off 9pt")));
}

}  // namespace
