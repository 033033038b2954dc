// The drawing context on a drawing surface.
#include "draw/DDC.h"

#include <cmath>

#include "ICurveRendox.h"
#include "view/ViewState.h"

DDC::DDC() {
    const Point3D& d = View().viewDirection;
    SetViewDirection(d.x, d.y, d.z, d.w);
}

int DDC::DrawLine(int x0, int y0, int x1, int y1, int colour, int style) {
    return surface ? surface->DrawLine(x0, y0, x1, y1, colour, style) : 0;
}

void DDC::Clear(int colour) {
    if (surface) surface->Clear(colour);
}

int DDC::DrawCircle(float x, float y, float z, float radius, int colour) {
    // A radius of more pixels than the pixel range has (or none that is a
    // number) fits no int, and such a circle has no place on any window: it
    // is left out, as segments beyond the range are. Within the range the
    // box stays inside the int range, as the centre saturates there too.
    const double r = std::trunc(static_cast<double>(radius) * 100.0);
    if (!(std::fabs(r) <= PixelRange)) return 1;
    if (!surface) return 0;
    const WindowPoint c = Project(Point3D(x, y, z));
    const int pixels = static_cast<int>(r);
    return surface->DrawEllipse(c.x - pixels, c.y - pixels, c.x + pixels, c.y + pixels, colour);
}

int DDC::DrawText(float x, float y, float z, const char* text, int colour) {
    const WindowPoint p = Project(Point3D(x, y, z));
    if (surface) surface->DrawText(p.x, p.y, text, colour);
    return 1;
}

ICurveRendox* DDC::Curves() { return dynamic_cast<ICurveRendox*>(surface); }

IRendox* DDC::SetSurface(IRendox* s) {
    IRendox* previous = surface;
    surface = s;
    return previous;
}
