// The drawing context every shape draws through. Shapes pass view-coordinate
// points; the context projects them to window pixels and hands pixel-level
// requests to a drawing surface.
#pragma once

class ICurveRendox;

class DC {
public:
    virtual int DrawLine(int x0, int y0, int x1, int y1, int colour, int style) = 0;
    virtual ~DC() = default;
    virtual void Clear(int colour) = 0;
    // Moves the pen to the projection of a view point; draws nothing.
    virtual int MoveTo(float x, float y, float z);
    // Solid line from the pen to the projection of (x, y, z); the pen follows.
    virtual int LineTo(float x, float y, float z, int colour);
    // Dashed line from the pen to the projection of (x, y, z); the pen follows.
    virtual int DashTo(float x, float y, float z, int colour);
    // Centre line (CentreLineStyle) from the pen to the projection of (x, y, z); the pen follows.
    int CentreLineTo(float x, float y, float z, int colour);
    virtual void SetOrigin(int x, int y);
    virtual int DrawCircle(float x, float y, float z, float radius, int colour) = 0;
    virtual int DrawText(float x, float y, float z, const char* text, int colour) = 0;
    // The surface's curve drawing, where it has one; null draws curves as lines.
    virtual ICurveRendox* Curves();
    virtual int SetViewDirection(float x, float y, float z, float w);
    // Returns 1, or 0 when the new view matrix could not be inverted.
    virtual int SetViewAngles(int azimuth, int elevation, float unused);

private:
    // Draws from the pen to the window position `to` (cut to the pixel range
    // first, so a far end keeps the line's slope) and moves the pen there.
    void DrawFromPen(double toX, double toY, int colour, int style);

    // The pen's window position, kept unrounded.
    double penX = 0.0;
    double penY = 0.0;
};
