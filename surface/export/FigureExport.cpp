// The picture formats of a still picture.
#include "FigureExport.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "PainterSurface.h"
#include "TikzSurface.h"

namespace {

// Vector files count 96 window pixels to the inch, like the screen.
constexpr int PixelsPerInch = 96;

// Replays the figure so that the frame's top-left corner lands at (0, 0).
void ReplayInFrame(const Figure& figure, const QRect& frame, IRendox& target) {
    // The offset is in sub-pixels: with the frame's left at 30, dx is -480, and a point at 640
    // lands at 160, 10 window pixels into the picture.
    ReplayFigure(figure, -frame.left() * Subpixels, -frame.top() * Subpixels, target);
}

void PaintInFrame(QPainter& painter, const Figure& figure, const FigureOptions& options,
                  const QRect& frame) {
    PainterSurface surface(painter, options.style);
    ReplayInFrame(figure, frame, surface);
}

// QSvgGenerator names only the font's one family; viewers without it should
// still find Chinese glyphs.
QByteArray WithFallbackFonts(QByteArray svg, const QFont& font) {
    // This must match the attribute exactly as the generator writes it; where it is not found, the
    // SVG comes back unchanged.
    const QByteArray family = "font-family=\"" + font.family().toUtf8() + "\"";
    const QByteArray families =
        "font-family=\"'" + font.family().toUtf8() + "', 'Noto Sans CJK SC', sans-serif\"";
    return svg.replace(family, families);
}

}  // namespace

std::optional<FigureFormat> FigureFormatOf(const QString& path) {
    // Only the part after the last dot counts, so "plan.v2.PDF" gives "pdf".
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png")) return FigureFormat::Png;
    if (suffix == QLatin1String("svg")) return FigureFormat::Svg;
    if (suffix == QLatin1String("pdf")) return FigureFormat::Pdf;
    if (suffix == QLatin1String("tex")) return FigureFormat::Tikz;
    return std::nullopt;
}

QRect FigureFrame(const Figure& figure, const FigureOptions& options) {
    const QRectF bounds = figure.Bounds(options.style.lineWidth, options.style.font);
    // Without this fallback, a figure with no items would get a frame made of nothing but margin.
    if (!options.fitToContent || bounds.isEmpty()) return figure.canvas;
    const int m = options.margin;
    // Rounding goes outwards so that no edge is clipped: 9.5 to 21.25 becomes 9 to 22, and a
    // margin of 10 makes it -1 to 32. The frame may thus start at negative coordinates, which
    // ReplayInFrame shifts to 0.
    return bounds.toAlignedRect().adjusted(-m, -m, m, m);
}

QSize PictureSize(const Figure& figure, const FigureOptions& options) {
    return FigureFrame(figure, options).size() * options.scale;
}

bool FitsMaxPictureSide(const QSize& size) {
    return size.width() <= MaxPictureSide && size.height() <= MaxPictureSide;
}

QImage FigureImage(const Figure& figure, const FigureOptions& options) {
    const QRect frame = FigureFrame(figure, options);
    QSize size = frame.size() * options.scale;
    // A frame of 10000 by 5000 at scale 2 would be 20000 by 10000 and is reduced to 16384 by 8192.
    // WriteFigure refuses such sizes before it gets here.
    if (!FitsMaxPictureSide(size))
        size.scale(MaxPictureSide, MaxPictureSide, Qt::KeepAspectRatio);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    // A new QImage holds uninitialized pixels, so it is filled even when the background is
    // transparent.
    image.fill(options.transparent ? Qt::transparent : Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The factors come from the final size, not from options.scale, because the size may have been
    // reduced above: 16384 / 10000 gives 1.6384.
    painter.scale(qreal(size.width()) / frame.width(), qreal(size.height()) / frame.height());
    PaintInFrame(painter, figure, options, frame);
    return image;
}

QByteArray FigureSvg(const Figure& figure, const FigureOptions& options) {
    const QRect frame = FigureFrame(figure, options);
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(PixelsPerInch);
    generator.setSize(frame.size() * options.scale);
    // The view box keeps drawing coordinates in window pixels while the size carries the scale, so
    // the painter is not scaled here as it is for PNG and PDF.
    generator.setViewBox(QRect(QPoint(0, 0), frame.size()));
    generator.setTitle(options.title);
    generator.setDescription(QStringLiteral("Quorix"));
    QPainter painter;
    if (!painter.begin(&generator)) return QByteArray();
    PaintInFrame(painter, figure, options, frame);
    // The generator completes its output when painting ends, so the buffer is read after this.
    painter.end();
    return WithFallbackFonts(buffer.data(), options.style.font);
}

QByteArray FigurePdf(const Figure& figure, const FigureOptions& options) {
    const QRect frame = FigureFrame(figure, options);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(PixelsPerInch);
    writer.setTitle(options.title);
    writer.setCreator(QStringLiteral("Quorix"));
    // A frame of 480 by 288 at scale 2 is 960 by 576 pixels, which makes a page of 10 by 6 inches.
    const QSizeF inches = QSizeF(frame.size() * options.scale) / PixelsPerInch;
    // ExactMatch keeps Qt from replacing the size with a standard paper size close to it. Size and
    // margins are set before begin() so that they apply to the first page.
    writer.setPageSize(QPageSize(inches, QPageSize::Inch, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer)) return QByteArray();
    // At this resolution one painter unit is one output pixel, so the scale has to be applied to
    // fill the page.
    painter.scale(options.scale, options.scale);
    PaintInFrame(painter, figure, options, frame);
    painter.end();
    buffer.close();
    return buffer.data();
}

QString FigureTikz(const Figure& figure, const FigureOptions& options) {
    const QRect frame = FigureFrame(figure, options);
    TikzSurface surface(options.style, frame.size(), options.scale);
    ReplayInFrame(figure, frame, surface);
    return surface.Text();
}

bool WriteFigure(const Figure& figure, const QString& path, const FigureOptions& options,
                 QString& error) {
    const std::optional<FigureFormat> format = FigureFormatOf(path);
    if (!format) {
        error = QStringLiteral("不知道如何写出“%1”：文件名应以 .png、.svg、.pdf 或 .tex 结尾。")
                    .arg(path);
        return false;
    }
    // The checks run before anything is drawn: an empty frame would make the scale factors divide
    // by zero, and an oversized one would cost a large image.
    if (FigureFrame(figure, options).isEmpty()) {
        error = QStringLiteral("没有可导出的图形：绘图区域是空的。");
        return false;
    }
    const QSize size = PictureSize(figure, options);
    if (!FitsMaxPictureSide(size)) {
        error = QStringLiteral("图形太大（%1×%2 像素），每边最多 %3 像素：请缩小倍数或图形。")
                    .arg(size.width())
                    .arg(size.height())
                    .arg(MaxPictureSide);
        return false;
    }
    QByteArray bytes;
    switch (*format) {
        case FigureFormat::Png: {
            const QImage image = FigureImage(figure, options);
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            // A null image leaves bytes empty, which the check after the switch turns into an
            // error.
            if (!image.isNull()) image.save(&buffer, "PNG");
            break;
        }
        case FigureFormat::Svg:
            bytes = FigureSvg(figure, options);
            break;
        case FigureFormat::Pdf:
            bytes = FigurePdf(figure, options);
            break;
        case FigureFormat::Tikz:
            bytes = FigureTikz(figure, options).toUtf8();
            break;
    }
    if (bytes.isEmpty()) {
        error = QStringLiteral("图形太大，无法生成“%1”。").arg(path);
        return false;
    }
    // Written aside and put in place at the end: a failed write leaves
    // whatever was at `path` untouched.
    QSaveFile file(path);
    // A short write stops before commit(), and QSaveFile then discards its temporary file when it
    // is destroyed.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = QStringLiteral("无法写入文件“%1”：%2").arg(path, file.errorString());
        return false;
    }
    return true;
}

QRectF FitIntoPage(const QSizeF& picture, const QRectF& page) {
    if (picture.isEmpty() || page.isEmpty()) return QRectF();
    // A picture of 400 by 200 on a page of 600 by 800 becomes 600 by 300, with its top at 250 once
    // centred.
    QRectF target(QPointF(0, 0), picture.scaled(page.size(), Qt::KeepAspectRatio));
    target.moveCenter(page.center());
    return target;
}

void PaintFigureOnPage(QPainter& painter, const Figure& figure, const FigureOptions& options,
                       const QRectF& page) {
    // options.scale plays no part here, as the page decides the size.
    const QRect frame = FigureFrame(figure, options);
    const QRectF target = FitIntoPage(frame.size(), page);
    if (target.isEmpty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The move comes before the scaling so that it counts in page units; the other way round, the
    // offset would be scaled too.
    painter.translate(target.topLeft());
    painter.scale(target.width() / frame.width(), target.height() / frame.height());
    PaintInFrame(painter, figure, options, frame);
    // Gives the caller back its own transform and render hints.
    painter.restore();
}
