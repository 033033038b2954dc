// The drawing context bound to one drawing surface, which it uses but does
// not own. Without a surface every drawing call does nothing.
#pragma once

#include "IRendox.h"
#include "draw/DC.h"

class DDC : public DC {
public:
    DDC();
    // A context that leaves the process-wide view as it is, for a document
    // read, which collects the view values it reads apart from the view in use.
    struct KeepView {};
    explicit DDC(KeepView) {}
    int DrawLine(int x0, int y0, int x1, int y1, int colour, int style) override;
    void Clear(int colour) override;
    // A circle of radius trunc(radius * 100) pixels: the factor is fixed, so a
    // point keeps its size whatever the unit scale. A radius beyond the pixel
    // range (ViewState.h) or not a number draws nothing.
    int DrawCircle(float x, float y, float z, float radius, int colour) override;
    int DrawText(float x, float y, float z, const char* text, int colour) override;
    ICurveRendox* Curves() override;

    // Attaches s and returns the surface held before.
    IRendox* SetSurface(IRendox* s);

private:
    IRendox* surface = nullptr;
};
