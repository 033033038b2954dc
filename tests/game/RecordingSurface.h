// A drawing surface that draws nothing and records what it was asked to do,
// so a test can see the order of a frame's calls and the lines it drew.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "IRendox.h"

struct RecordedLine {
    int x0, y0, x1, y1, colour, style;
};

class RecordingSurface : public IRendox {
public:
    void ReleaseSurfaces() override {}
    void Clear(int colour) override {
        calls.push_back("Clear");
        clearColour = colour;
    }
    int BeginFrame() override {
        calls.push_back("BeginFrame");
        return 1;
    }
    int DrawLine(int x0, int y0, int x1, int y1, int colour, int style) override {
        calls.push_back("DrawLine");
        lines.push_back({x0, y0, x1, y1, colour, style});
        return 1;
    }
    int EndFrame() override {
        calls.push_back("EndFrame");
        return 0;
    }
    int Present() override {
        calls.push_back("Present");
        ++presents;
        if (onPresent) onPresent();
        return 0;
    }
    int DrawText(int, int, const char*, int) override {
        calls.push_back("DrawText");
        return 1;
    }
    int DrawEllipse(int, int, int, int, int) override {
        calls.push_back("DrawEllipse");
        return 1;
    }
    int CreateSurfaces(int, int, int, int) override { return 1; }
    void SetGdiObject(void*) override {}
    const unsigned char* FrontPixels(int&, int&, int&) const override { return nullptr; }

    std::vector<std::string> calls;
    std::vector<RecordedLine> lines;
    int clearColour = 0;
    int presents = 0;
    std::function<void()> onPresent;
};
