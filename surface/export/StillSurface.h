// The base of the surfaces that take a still picture: no window, no back
// buffer and nothing to present, so everything but lines, curves, text and
// ellipses does nothing and reports success. Curves arrive as curves.
#pragma once

#include "ICurveRendox.h"
#include "IRendox.h"

class StillSurface : public IRendox, public ICurveRendox {
public:
    void ReleaseSurfaces() override {}
    void Clear(int) override {}
    int BeginFrame() override { return 1; }
    int EndFrame() override { return 0; }
    int Present() override { return 0; }
    int CreateSurfaces(int, int, int, int) override { return 1; }
    void SetGdiObject(void*) override {}
    const unsigned char* FrontPixels(int& width, int& height, int& pitch) const override {
        width = height = pitch = 0;
        return nullptr;
    }
};
