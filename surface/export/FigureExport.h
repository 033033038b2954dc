// Writing a still picture as PNG, SVG, PDF or TikZ, and painting it on a
// printed page. Every format is drawn by replaying the figure into one of
// the drawing surfaces: PainterSurface on an image, an SVG generator or a
// PDF writer, or TikzSurface.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

#include "Figure.h"
#include "FigureStyle.h"

class QPainter;

enum class FigureFormat { Png, Svg, Pdf, Tikz };

// The format a file name asks for by its suffix (.png, .svg, .pdf, .tex),
// whatever its case; none for any other.
std::optional<FigureFormat> FigureFormatOf(const QString& path);

// The ranges of line width and margin (window pixels) the program offers.
constexpr qreal MinLineWidth = 0.25;
constexpr qreal MaxLineWidth = 10.0;
constexpr int MaxMargin = 200;

struct FigureOptions {
    FigureStyle style;
    // The picture is the figure's extent with `margin` window pixels around
    // it; otherwise the whole canvas it was recorded for.
    bool fitToContent = true;
    int margin = 10;
    // Output pixels (or nominal size of a vector file) per window pixel.
    int scale = 1;
    // PNG only: a transparent background instead of white. The vector
    // formats have no background of their own.
    bool transparent = false;
    QString title;  // stored in SVG and PDF files
};

// The window area the written picture shows, in whole window pixels.
QRect FigureFrame(const Figure& figure, const FigureOptions& options);

// The largest picture written to a file, in output pixels a side: larger ones
// would need gigabytes for a PNG and help nobody.
constexpr int MaxPictureSide = 16384;
// The size of the written picture in output pixels: the frame times the scale.
QSize PictureSize(const Figure& figure, const FigureOptions& options);
bool FitsMaxPictureSide(const QSize& size);

// The picture in memory in each format; a null image or empty bytes when it
// cannot be made. The image of a picture larger than MaxPictureSide a side is
// scaled down to fit (the clipboard takes it so).
QImage FigureImage(const Figure& figure, const FigureOptions& options);
QByteArray FigureSvg(const Figure& figure, const FigureOptions& options);
QByteArray FigurePdf(const Figure& figure, const FigureOptions& options);
QString FigureTikz(const Figure& figure, const FigureOptions& options);

// Writes the picture to `path` in the format its suffix names; a picture
// larger than MaxPictureSide a side is refused. On failure returns false with
// a message for the user in `error`; a file that was already at `path` then
// stays as it was.
bool WriteFigure(const Figure& figure, const QString& path, const FigureOptions& options,
                 QString& error);

// The largest rectangle of `picture`'s proportions that fits in `page`, centred.
QRectF FitIntoPage(const QSizeF& picture, const QRectF& page);
// Strokes the picture as large as fits on `page`, centred (printing).
void PaintFigureOnPage(QPainter& painter, const Figure& figure, const FigureOptions& options,
                       const QRectF& page);
