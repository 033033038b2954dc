// Pen and projection logic shared by every drawing context.
#include "draw/DC.h"

#include "IRendox.h"
#include "draw/PixelSegment.h"
#include "view/ViewState.h"

// The pen is shared by the line calls, so one MoveTo followed by several LineTo or DashTo calls
// draws a connected path.
int DC::MoveTo(float x, float y, float z) {
    const WindowPosition p = ProjectExact(Point3D(x, y, z));
    penX = p.x;
    penY = p.y;
    return 1;
}

void DC::DrawFromPen(double toX, double toY, int colour, int style) {
    PixelSegment segment{penX, penY, toX, toY};
    // The pen moves before the clip can return, so the next segment starts at the right place even
    // when this one is dropped.
    penX = toX;
    penY = toY;
    if (!ClipToPixelRange(segment)) return;
    // Whole pixels toward zero, as every projected position is cut.
    DrawLine(static_cast<int>(segment.x0), static_cast<int>(segment.y0),
             static_cast<int>(segment.x1), static_cast<int>(segment.y1), colour, style);
}

int DC::LineTo(float x, float y, float z, int colour) {
    const WindowPosition p = ProjectExact(Point3D(x, y, z));
    DrawFromPen(p.x, p.y, colour, 0);
    return 1;
}

int DC::DashTo(float x, float y, float z, int colour) {
    const WindowPosition p = ProjectExact(Point3D(x, y, z));
    DrawFromPen(p.x, p.y, colour, 1);
    return 1;
}

int DC::CentreLineTo(float x, float y, float z, int colour) {
    const WindowPosition p = ProjectExact(Point3D(x, y, z));
    DrawFromPen(p.x, p.y, colour, CentreLineStyle);
    return 1;
}

ICurveRendox* DC::Curves() { return nullptr; }

// The origin is stored in the process-wide view, not in this context.
void DC::SetOrigin(int x, int y) {
    View().originX = static_cast<float>(x);
    View().originY = static_cast<float>(y);
}

int DC::SetViewDirection(float x, float y, float z, float w) {
    // The leading :: picks the free function; without it the member would call itself without end.
    return ::SetViewDirection(x, y, z, w);
}

int DC::SetViewAngles(int azimuth, int elevation, float) {
    return ::SetViewAngles(azimuth, elevation) ? 1 : 0;
}
