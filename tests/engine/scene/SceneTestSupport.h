// Helpers for the scene tests: a container in the identity view, clicks at
// screen positions, and a drawing context that records lines and refuses
// coordinates that are not finite.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../shapes/ShapeTestSupport.h"
#include "scene/ButtonLayout.h"
#include "scene/Container.h"
#include "scene/SceneLinks.h"
#include "scene/TreeList.h"

// Also records window-pixel lines ("px 5 5 45 5 #255 s0") and counts any
// coordinate handed over that is NaN or infinite.
class SceneDC : public RecordingDC {
public:
    int DrawLine(int x0, int y0, int x1, int y1, int colour, int style) override {
        calls.push_back("px " + std::to_string(x0) + " " + std::to_string(y0) + " " +
                        std::to_string(x1) + " " + std::to_string(y1) + " #" +
                        std::to_string(colour) + " s" + std::to_string(style));
        return 1;
    }
    int MoveTo(float x, float y, float z) override {
        Check(x, y, z);
        return RecordingDC::MoveTo(x, y, z);
    }
    int LineTo(float x, float y, float z, int colour) override {
        Check(x, y, z);
        return RecordingDC::LineTo(x, y, z, colour);
    }
    int DashTo(float x, float y, float z, int colour) override {
        Check(x, y, z);
        return RecordingDC::DashTo(x, y, z, colour);
    }
    int DrawCircle(float x, float y, float z, float radius, int colour) override {
        Check(x, y, z);
        return RecordingDC::DrawCircle(x, y, z, radius, colour);
    }
    int DrawText(float x, float y, float z, const char* text, int colour) override {
        Check(x, y, z);
        return RecordingDC::DrawText(x, y, z, text, colour);
    }

    int nonFinite = 0;

private:
    void Check(float x, float y, float z) {
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) ++nonFinite;
    }
};

// Works in the identity view (view y, z = world y, z); restores the
// process-wide tree list and button column it may change.
class SceneTest : public IdentityViewTest {
protected:
    void SetUp() override {
        IdentityViewTest::SetUp();
        savedButtonTop = nextButtonTop;
    }
    void TearDown() override {
        // Points and their labels hold each other; undoing the links frees
        // the scene as the engine does when it drops one.
        ReleaseScene(scene);
        nextButtonTop = savedButtonTop;
        TreeList().clear();
        TreeCursor() = 0;
        IdentityViewTest::TearDown();
    }

    // A free point at screen position (y, z), in the scene and not selected.
    boost::shared_ptr<PointNormal> AddFree(float y, float z) {
        auto p = Free(0.0f, y, z);
        scene.AddPoint(p);
        Unselect(p);
        return p;
    }
    CLinePtr AddSegment(PointPtr a, PointPtr b) {
        CLinePtr line = Segment(a, b);
        scene.AddLine(line);
        Unselect(line);
        return line;
    }
    void Unselect(const ShapePtr& shape) {
        scene.selectedPoints.remove_if([&](const PointPtr& s) { return s.get() == shape.get(); });
        scene.selectedLines.remove_if([&](const CLinePtr& s) { return s.get() == shape.get(); });
        shape->SetSelected(false);
    }
    int Click(float y, float z) {
        Point3D p(0.0f, y, z);
        return scene.OnClick(p);
    }
    // The view point at the centre of window pixel (x, y) in the default view.
    static Point3D AtPixel(int x, int y) {
        return Point3D(0.0f, (x + 0.5f - 300.0f) / 100.0f, (300.0f - y - 0.5f) / 100.0f);
    }

    Container scene;
    int savedButtonTop = 0;
};

template <class List>
std::vector<Shape*> Raw(const List& list) {
    std::vector<Shape*> out;
    for (const auto& s : list) out.push_back(s.get());
    return out;
}
