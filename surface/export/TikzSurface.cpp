// Writing a still picture as TikZ.
#include "TikzSurface.h"

#include "Figure.h"
#include "IRendox.h"

namespace {

// TeX points per window pixel at 96 pixels per inch.
constexpr qreal PointsPerPixel = 0.75;

// The TikZ options of a line style after its colour: none, hidden or centre.
QString StyleOptions(int lineStyle) {
    if (lineStyle == 0) return QString();
    return lineStyle == CentreLineStyle ? QStringLiteral(", centre") : QStringLiteral(", hidden");
}

// A length without trailing zeros: "12.5", "-3", "0.0625".
QString Number(qreal value) {
    // Four decimals guarantee a point in the text, so stripping zeros from 100.0000 stops there
    // and leaves 100, not 1.
    QString text = QString::number(value, 'f', 4);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    // A tiny negative value such as -0.00001 is printed as -0.0000 and has shrunk to -0 by now.
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString Point(double x, double y) {
    return QStringLiteral("(%1,%2)").arg(Number(x / Subpixels), Number(y / Subpixels));
}

// Text as LaTeX reads it literally.
QString Escaped(const QString& text) {
    // Built in a single pass so that the backslashes and braces added here are not escaped again.
    // The empty braces end the command name, so a letter after it stays text: 5%\x becomes
    // 5\%\textbackslash{}x.
    QString out;
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '\\':
                out += QLatin1String("\\textbackslash{}");
                break;
            case '~':
                out += QLatin1String("\\textasciitilde{}");
                break;
            case '^':
                out += QLatin1String("\\textasciicircum{}");
                break;
            case '{':
            case '}':
            case '$':
            case '&':
            case '#':
            case '_':
            case '%':
                out += QLatin1Char('\\');
                out += c;
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

TikzSurface::TikzSurface(const FigureStyle& style, QSizeF size, int scale)
    : style(style), size(size), scale(scale) {}

// Wraps the collected body in a freshly built header, so it can be called at any stage and again
// later. With scale 2 and a line width of 1, the unit and the stroke are both 1.5pt and hidden
// lines run 6pt on, 4.5pt off.
QString TikzSurface::Text() const {
    const qreal unit = PointsPerPixel * scale;
    const qreal width = style.lineWidth * unit;
    QString text;
    text += QStringLiteral(
        "% Quorix 图形。需要 \\usepackage{tikz}；中文标签请用 ctex 或 xeCJK（XeLaTeX）编译。\n");
    // The negative y unit turns TikZ's upward axis downward, so the body can use window
    // coordinates unchanged.
    text +=
        QStringLiteral(
            "\\begin{tikzpicture}[x=%1pt, y=-%1pt, line width=%2pt, line cap=round,\n"
            "  line join=round, hidden/.style={line cap=butt, dash pattern=on %3pt off %4pt},\n"
            "  centre/.style={line cap=butt, dash pattern=on %5pt off %6pt on %7pt off %6pt}]\n")
            .arg(Number(unit), Number(width), Number(DashOn * width), Number(DashOff * width),
                 Number(CentreDash * width), Number(CentreGap * width), Number(CentreDot * width));
    // Fixes the picture's extent to the given size, whatever the body draws.
    text += QStringLiteral("\\useasboundingbox (0,0) rectangle (%1,%2);\n")
                .arg(Number(size.width()), Number(size.height()));
    text += body;
    text += QStringLiteral("\\end{tikzpicture}\n");
    return text;
}

// May append a definition to the body, so callers fetch the name before appending the command that
// uses it. The top byte is ignored: 0x00FFFFFF and 0xFFFFFFFF share the name qrxFFFFFF and one
// definition.
QString TikzSurface::Colour(int colour) {
    const QString hex =
        QStringLiteral("%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
    const QString name = QStringLiteral("qrx") + hex;
    if (!definedColours.contains(colour & 0xFFFFFF)) {
        definedColours.insert(colour & 0xFFFFFF);
        body += QStringLiteral("\\definecolor{%1}{HTML}{%2}\n").arg(name, hex);
    }
    return name;
}

void TikzSurface::Clear(int) {
    body.clear();
    // Must be emptied together with the body: a colour still marked as defined would get no new
    // \definecolor.
    definedColours.clear();
}

int TikzSurface::DrawLine(int x0, int y0, int x1, int y1, int colour, int lineStyle) {
    const QString name = Colour(colour);
    body += QStringLiteral("\\draw[%1%2] %3 -- %4;\n")
                .arg(name, StyleOptions(lineStyle), Point(x0, y0),
                     Point(x1, y1));
    return 1;
}

int TikzSurface::DrawBezier(const double* xy, int pieces, int colour, int lineStyle) {
    if (!xy || pieces < 1) return 1;
    const QString name = Colour(colour);
    QString path = Point(xy[0], xy[1]);
    for (int k = 0; k < pieces; ++k) {
        // Skips the start point and the earlier pieces: piece 1 reads numbers 8 to 13 and begins
        // where piece 0 ended, at 6 and 7.
        const double* p = xy + 2 + 6 * k;
        path += QStringLiteral(" .. controls %1 and %2 .. %3")
                    .arg(Point(p[0], p[1]), Point(p[2], p[3]), Point(p[4], p[5]));
    }
    body += QStringLiteral("\\draw[%1%2] %3;\n")
                .arg(name, StyleOptions(lineStyle), path);
    return 1;
}

int TikzSurface::DrawText(int x, int y, const char* text, int colour) {
    if (!text || !*text) return 1;
    const QString name = Colour(colour);
    // Passing all three strings to one arg call fills the places at once, so a label containing %1
    // or %2 is not taken for a placeholder. The zero inner sep keeps node padding from shifting
    // the text off its corner.
    body += QStringLiteral("\\node[anchor=north west, inner sep=0pt, text=%1] at %2 {%3};\n")
                .arg(name, Point(x, y), Escaped(QString::fromUtf8(text)));
    return 1;
}

int TikzSurface::DrawEllipse(int left, int top, int right, int bottom, int colour) {
    const FigureItem marker = MarkerFromEllipse(left, top, right, bottom, colour);
    if (marker.x1 <= 0) return 1;
    const QString name = Colour(colour);
    // A radius given in pt ignores the picture's x and y units, so the scale is applied here: 3
    // pixels at scale 2 give 4.5pt.
    body += QStringLiteral("\\filldraw[draw=%1, fill=white] %2 circle[radius=%3pt];\n")
                .arg(name, Point(marker.x0, marker.y0), Number(marker.x1 * PointsPerPixel * scale));
    return 1;
}
