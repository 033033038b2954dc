// The one implementation of IRendox on Qt: a QImage back buffer (Format_RGB32,
// depth 32) into which the line writer writes directly, a QPainter on the same
// image for text and large ellipses (small ones are stamped into memory, see
// MarkerStamps.h), and a front image that Present fills and, when
// the surface serves a widget, paints into that widget.
//
// Order within a frame (the engine's): CreateSurfaces, Clear, BeginFrame,
// DrawLine / DrawText / DrawEllipse, EndFrame, Present.
//
// The line writer, the marker stamps and the painter share the back image's
// memory between BeginFrame and EndFrame. The image is never shared with
// another QImage (Present deep-copies into the front image), so bits() cannot
// detach; the pointer is taken before the painter starts and the painter does
// not move it.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include "IRendox.h"
#include "MarkerStamps.h"

namespace rendox {

class FramePresenter;

class RendoxSurface final : public IRendox {
public:
    // window: a QWidget* as an integer, or 0 for a surface with no window.
    explicit RendoxSurface(std::intptr_t window);
    ~RendoxSurface() override;
    RendoxSurface(const RendoxSurface&) = delete;
    RendoxSurface& operator=(const RendoxSurface&) = delete;

    void ReleaseSurfaces() override;
    void Clear(int colour) override;
    int BeginFrame() override;
    int DrawLine(int x0, int y0, int x1, int y1, int colour, int style) override;
    int EndFrame() override;
    int Present() override;
    int DrawText(int x, int y, const char* text, int colour) override;
    int DrawEllipse(int left, int top, int right, int bottom, int colour) override;
    int CreateSurfaces(int left, int top, int right, int bottom) override;
    void SetGdiObject(void* handle) override;
    const unsigned char* FrontPixels(int& width, int& height, int& pitch) const override;

private:
    void EndPainting();
    // Sets the painter's pen to the colour unless it already has it.
    void UsePen(int colour);
    QFont FrameFont();

    // While locked (BeginFrame .. EndFrame): the back image's memory.
    unsigned char* pixels_ = nullptr;
    int pitch_ = 0;
    int depth_ = 0;
    bool locked_ = false;

    bool hasBack_ = false;
    QImage back_;   // W x H, Format_RGB32; never shares its data
    QImage front_;  // the last presented frame
    int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;  // rectangle of the last CreateSurfaces

    // Declared after the images so that it is destroyed before them.
    QPainter painter_;  // active on back_ while locked, if it could start
    int penColour_ = -1;  // 0xRRGGBB of the painter's pen this frame; -1 none yet
    bool hasSelectedFont_ = false;
    QFont selectedFont_;        // copy of the font given to SetGdiObject
    QPointer<QWidget> window_;  // the widget the frames are shown in, if any
    QPointer<FramePresenter> presenter_;
    MarkerStamps markers_;  // small circles, written without the painter
};

}  // namespace rendox
