// The Qt drawing surface. See RendoxSurface.h for the frame order and how the
// line writer and the painter share the back image.
#include "RendoxSurface.h"

#include <QColor>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPen>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "MarkerStamps.h"
#include "WriteLine.h"

namespace rendox {

namespace {

// Chosen as a fallback family after the default font's own families, so that
// Chinese text finds glyphs even where the default font has none
// (fonts-wqy-microhei, found by fontconfig).
const char* const kCjkFallbackFamily = "WenQuanYi Micro Hei";

// A W x H Format_RGB32 image whose rows are an odd number of 64-byte cache
// lines apart. With the default pitch of 4 W bytes, widths such as 512, 1024
// or 2048 put every row of a column into the same level-1 cache set, and
// steep lines (one cache line per pixel) then run several times slower. The
// image owns its memory (freed with its last copy); being made from non-const
// data it is writable in place, so bits() never copies it.
QImage NewBackImage(int width, int height) {
    const std::int64_t lines = (std::int64_t{width} * 4 + 63) / 64;
    const std::int64_t pitch = 64 * (lines % 2 == 0 ? lines + 1 : lines);
    const std::int64_t size = pitch * height;
    if (pitch > 0x7FFFFFFF || size / height != pitch) return QImage();
    void* memory = std::aligned_alloc(64, static_cast<std::size_t>(size));
    if (memory == nullptr) return QImage();
    QImage image(static_cast<uchar*>(memory), width, height, static_cast<qsizetype>(pitch),
                 QImage::Format_RGB32, [](void* m) { std::free(m); }, memory);
    if (image.isNull()) std::free(memory);
    return image;
}

// 0x00RRGGBB -> the colour it names. The top byte is dropped; QColor takes
// the components by name, so no red/blue swap is needed.
QColor ToQColor(int colour) {
    return QColor((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

// Text needs the font database, which exists only with a QGuiApplication.
bool CanDrawText() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

// Paints the front image into the widget on each of its paint events. It is a
// child of the widget (it dies with it) and lets the event go on to the widget,
// whose own paintEvent then runs after it.
class FramePresenter : public QObject {
public:
    FramePresenter(QWidget* widget, const QImage* front) : QObject(widget), front_(front) {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == parent() && !front_->isNull()) {
            QPainter painter(static_cast<QWidget*>(watched));
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(0, 0, *front_);
        }
        return false;
    }

private:
    const QImage* front_;
};

RendoxSurface::RendoxSurface(std::intptr_t window) {
    if (window != 0) {
        QWidget* widget = reinterpret_cast<QWidget*>(window);
        window_ = widget;
        presenter_ = new FramePresenter(widget, &front_);
    }
}

RendoxSurface::~RendoxSurface() {
    EndPainting();
    if (presenter_) {
        if (window_) window_->removeEventFilter(presenter_);
        delete presenter_.data();
    }
}

void RendoxSurface::EndPainting() {
    if (painter_.isActive()) painter_.end();
    locked_ = false;
    pixels_ = nullptr;
    pitch_ = 0;
}

void RendoxSurface::ReleaseSurfaces() {
    EndPainting();
    back_ = QImage();
    hasBack_ = false;
}

int RendoxSurface::CreateSurfaces(int left, int top, int right, int bottom) {
    // The shell calls this before every frame. A back image of the same size is
    // kept instead of being freed and allocated again; its content is
    // meaningless until the frame's Clear either way.
    EndPainting();
    QImage previous = std::move(back_);
    ReleaseSurfaces();

    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
    const std::int64_t width = std::int64_t{right} - left;
    const std::int64_t height = std::int64_t{bottom} - top;
    if (width <= 0 || height <= 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return 0;

    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    if (previous.width() == w && previous.height() == h) {
        back_ = std::move(previous);
    } else {
        previous = QImage();  // freed before the new one is allocated
        back_ = NewBackImage(w, h);
    }
    if (back_.isNull()) return 0;
    hasBack_ = true;
    return 1;
}

void RendoxSurface::Clear(int colour) {
    if (!hasBack_) return;
    // The raw value (QImage::fill would force the top byte of an RGB32 image
    // to 0xFF). back_ is not shared, so bits() does not detach.
    const std::uint32_t value = static_cast<std::uint32_t>(colour);
    unsigned char* bits = back_.bits();
    const qsizetype pitch = back_.bytesPerLine();
    for (int y = 0; y < back_.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(bits + y * pitch);
        std::fill(row, row + back_.width(), value);
    }
}

QFont RendoxSurface::FrameFont() {
    if (hasSelectedFont_) return selectedFont_;
    QFont font = QGuiApplication::font();
    QStringList families = font.families();
    if (families.isEmpty()) families << font.family();
    if (!families.contains(QLatin1String(kCjkFallbackFamily))) {
        families << QLatin1String(kCjkFallbackFamily);
        font.setFamilies(families);
    }
    return font;
}

int RendoxSurface::BeginFrame() {
    if (!hasBack_ || locked_) return 0;
    // The memory first, before the painter exists: back_ is not shared, so
    // bits() returns its own buffer without a copy.
    unsigned char* pixels = back_.bits();
    locked_ = true;
    pixels_ = pixels;
    pitch_ = static_cast<int>(back_.bytesPerLine());
    depth_ = back_.depth();
    // Lines work even if the painter cannot start; text and ellipses then draw nothing.
    if (painter_.begin(&back_)) {
        if (CanDrawText()) painter_.setFont(FrameFont());
        SetEllipseStyle(painter_);
        painter_.setBackgroundMode(Qt::TransparentMode);
        penColour_ = -1;
    }
    // Starting the painter must not have moved the memory (it would only do so
    // if the image were shared).
    Q_ASSERT(back_.constBits() == pixels_);
    return 1;
}

int RendoxSurface::DrawLine(int x0, int y0, int x1, int y1, int colour, int style) {
    if (locked_)
        WriteLine(x0, y0, x1, y1, colour, style, pixels_, pitch_, depth_, back_.width(),
                  back_.height());
    return 1;
}

int RendoxSurface::EndFrame() {
    if (!locked_) return 1;  // nothing to unlock
    EndPainting();
    return 0;
}

int RendoxSurface::Present() {
    if (!hasBack_) return 1;
    // A deep copy, row by row (the two pitches differ): front_ never shares
    // back_'s data, so the next frame's bits() cannot detach the back image.
    if (front_.size() != back_.size()) front_ = QImage(back_.size(), QImage::Format_RGB32);
    if (front_.isNull()) return 1;
    const std::size_t rowBytes = static_cast<std::size_t>(back_.width()) * 4;
    unsigned char* dst = front_.bits();
    const unsigned char* src = back_.constBits();
    for (int y = 0; y < back_.height(); ++y)
        std::memcpy(dst + y * front_.bytesPerLine(), src + y * back_.bytesPerLine(), rowBytes);
    if (window_) window_->update();
    return 0;
}

void RendoxSurface::UsePen(int colour) {
    // A frame draws many labels and ellipses in a handful of colours; making a
    // new pen only when the colour changes keeps each of them cheap.
    const int rgb = colour & 0xFFFFFF;
    if (rgb == penColour_) return;
    painter_.setPen(QPen(ToQColor(rgb), 1));
    penColour_ = rgb;
}

int RendoxSurface::DrawText(int x, int y, const char* text, int colour) {
    if (!locked_ || !painter_.isActive() || text == nullptr || *text == '\0' || !CanDrawText())
        return 1;
    UsePen(colour);
    // (x, y) is the top-left corner of the text; Qt places text by its baseline.
    const std::int64_t baseline = std::int64_t{y} + painter_.fontMetrics().ascent();
    if (baseline > 0x7FFFFFFF) return 1;  // far below any window
    painter_.drawText(QPoint(x, static_cast<int>(baseline)), QString::fromUtf8(text));
    return 1;
}

int RendoxSurface::DrawEllipse(int left, int top, int right, int bottom, int colour) {
    if (!locked_ || !painter_.isActive()) return 1;
    // The platform's bounding rectangle excludes the right column and bottom
    // row; an aliased Qt ellipse of QRect(x, y, w, h) covers x..x+w, y..y+h.
    const std::int64_t w = std::int64_t{right} - left - 1;
    const std::int64_t h = std::int64_t{bottom} - top - 1;
    if (w < 0 || h < 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return 1;
    // Nothing of an ellipse off the image shows. Leaving it out also keeps
    // QRect's own arithmetic (its last column is left + width - 1) inside the
    // int range: one near INT_MIN would overflow there.
    if (right <= 0 || bottom <= 0 || left >= back_.width() || top >= back_.height()) return 1;
    // Point markers: the painter's own pixels, copied into memory. The raster
    // painter writes into the image at once, as the line writer relies on too.
    if (MarkerStamps::Covers(w, h)) {
        markers_.Write(left, top, static_cast<int>(w), ToQColor(colour).rgba(), pixels_, pitch_,
                       back_.width(), back_.height());
        return 1;
    }
    UsePen(colour);
    painter_.drawEllipse(QRect(left, top, static_cast<int>(w), static_cast<int>(h)));
    return 1;
}

void RendoxSurface::SetGdiObject(void* handle) {
    // The font is copied: a later change to the caller's QFont does not reach
    // the surface.
    hasSelectedFont_ = handle != nullptr;
    if (hasSelectedFont_) selectedFont_ = *static_cast<const QFont*>(handle);
}

const unsigned char* RendoxSurface::FrontPixels(int& width, int& height, int& pitch) const {
    if (front_.isNull()) {
        width = height = pitch = 0;
        return nullptr;
    }
    width = front_.width();
    height = front_.height();
    pitch = static_cast<int>(front_.bytesPerLine());
    return front_.constBits();
}

}  // namespace rendox
