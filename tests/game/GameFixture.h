// The engine as the program drives it: GetGame(), Init, a surface with no
// window, the view origin at its centre. The engine is one per process and
// Init acts only once, so every test starts from a scene cleared back to the
// axes alone, whichever tests ran before it in the same process.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameApi.h"
#include "game/Game.h"
#include "scene/TreeList.h"
#include "view/ViewState.h"

// Selects the object as a click on its check box in the object tree does.
inline void SelectInTree(const ShapePtr& shape) {
    int level = 0, selected = 0;
    std::string tag, name;
    GetGame().GetNextNode(level, tag, name, selected, 0, 1);
    const std::vector<TreeRecord>& list = TreeList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].shape == shape) {
            GetGame().SetSelect(list[i].tag, "A", 1, static_cast<int>(i));
            return;
        }
    ADD_FAILURE() << "not in the object tree";
}

class GameFixture : public ::testing::Test {
protected:
    static constexpr int Width = 640;
    static constexpr int Height = 480;

    void SetUp() override {
        GameApi& game = GetGame();
        game.Init();
        surface = CreateRendox(0);
        ASSERT_NE(surface, nullptr);
        surface->CreateSurfaces(0, 0, Width, Height);
        game.SetRendox(surface);
        game.Origin(Width / 2, Height / 2);
        // The first view; a test may have left another (the oblique view keeps
        // these angles), and setting the view in use changes nothing.
        game.SetView(195, 183, 0);
        ResetScene();
    }

    // Everything the user could have built goes; the axes come back visible.
    static void ResetScene() {
        GameApi& game = GetGame();
        game.Move(3);
        game.Rotator(3);
        game.Hide(3);
        game.SelectAll();
        game.Delete(0);
        game.SetCorDTShow(true);
        game.SetSelType(2);
        game.HelpLine(0);
        float a = 0, b = 0, c = 0;
        game.OnRButtonUp(0, 0, a, b, c);
        Game& engine = TheGame();
        engine.cursorX = engine.cursorY = engine.cursorHeight = 0.0f;
        engine.pressHeight = 0.0f;
    }

    static Container& Scene() { return TheGame().scene; }

    // The window pixel at which the world point appears.
    static WindowPoint PixelOf(Point3D world) {
        ToView(world);
        return Project(world);
    }

    // A left click, press and release, at the window position of a world point.
    static void ClickAt(const Point3D& world) {
        const WindowPoint w = PixelOf(world);
        ClickPixel(w.x, w.y);
    }

    static void ClickPixel(int x, int y) {
        float a = 0, b = 0, c = 0;
        std::string name;
        GetGame().OnLButtonDown(x, y, a, b, c, name);
        GetGame().OnLButtonUp(x, y, a, b, c);
    }

    // The colour (0x00RRGGBB) of a pixel of the last presented frame.
    int FramePixel(int x, int y) const {
        int w = 0, h = 0, pitch = 0;
        const unsigned char* bits = surface->FrontPixels(w, h, pitch);
        if (!bits || x < 0 || y < 0 || x >= w || y >= h) return -1;
        const auto* row = reinterpret_cast<const unsigned int*>(bits + y * pitch);
        return static_cast<int>(row[x] & 0xFFFFFFu);
    }

    // A frame drawn now, every second pixel of every second row: two scenes
    // that draw alike give the same list.
    std::vector<int> SampledFrame() {
        GetGame().Go();
        std::vector<int> pixels;
        for (int y = 0; y < Height; y += 2)
            for (int x = 0; x < Width; x += 2) pixels.push_back(FramePixel(x, y));
        return pixels;
    }

    // Whether some pixel within one pixel of (x, y) has the colour: the
    // projection truncates, so a line may pass a pixel beside the exact spot.
    bool ColourNear(int x, int y, int colour) const {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (FramePixel(x + dx, y + dy) == colour) return true;
        return false;
    }

    IRendox* surface = nullptr;
};
