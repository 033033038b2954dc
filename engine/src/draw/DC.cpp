// Pen and projection logic shared by every drawing context.
#include "draw/DC.h"

#include "view/ViewState.h"

int DC::MoveTo(float x, float y, float z) {
    const WindowPoint p = Project(Point3D(x, y, z));
    penX = p.x;
    penY = p.y;
    return 1;
}

int DC::LineTo(float x, float y, float z, int colour) {
    const WindowPoint p = Project(Point3D(x, y, z));
    DrawLine(penX, penY, p.x, p.y, colour, 0);
    penX = p.x;
    penY = p.y;
    return 1;
}

int DC::DashTo(float x, float y, float z, int colour) {
    const WindowPoint p = Project(Point3D(x, y, z));
    DrawLine(penX, penY, p.x, p.y, colour, 1);
    penX = p.x;
    penY = p.y;
    return 1;
}

void DC::SetOrigin(int x, int y) {
    View().originX = static_cast<float>(x);
    View().originY = static_cast<float>(y);
}

int DC::SetViewDirection(float x, float y, float z, float w) {
    return ::SetViewDirection(x, y, z, w);
}

int DC::SetViewAngles(int azimuth, int elevation, float) {
    return ::SetViewAngles(azimuth, elevation) ? 1 : 0;
}
