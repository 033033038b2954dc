// Small helpers shared by the shape tests: a drawing context that records what
// shapes ask of it, builders for free points and segments, and a fixture that
// works in the identity view so that world and view coordinates agree.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "draw/DC.h"
#include "math/AngleTables.h"
#include "shapes/CLine.h"
#include "shapes/PointNormal.h"
#include "view/ViewState.h"

// Every pen call and circle as one line of text, e.g. "line 0 1 2 #5".
class RecordingDC : public DC {
public:
    int DrawLine(int, int, int, int, int, int) override { return 1; }
    void Clear(int) override {}
    int MoveTo(float x, float y, float z) override { return Record("move", x, y, z, -1); }
    int LineTo(float x, float y, float z, int colour) override {
        return Record("line", x, y, z, colour);
    }
    int DashTo(float x, float y, float z, int colour) override {
        return Record("dash", x, y, z, colour);
    }
    int DrawCircle(float x, float y, float z, float radius, int colour) override {
        circleRadius = radius;
        return Record("circle", x, y, z, colour);
    }
    int DrawText(float, float, float, const char* text, int colour) override {
        calls.push_back("text " + std::string(text) + " #" + std::to_string(colour));
        return 1;
    }

    std::vector<std::string> calls;
    float circleRadius = 0.0f;

private:
    int Record(const char* what, float x, float y, float z, int colour) {
        char buffer[96];
        if (colour < 0)
            std::snprintf(buffer, sizeof buffer, "%s %g %g %g", what, x, y, z);
        else
            std::snprintf(buffer, sizeof buffer, "%s %g %g %g #%d", what, x, y, z, colour);
        calls.push_back(buffer);
        return 1;
    }
};

// An occluder with a given box that records which segments it is asked to hide.
class BoxOccluder : public Shape {
public:
    BoxOccluder(Point3D lo, Point3D hi) {
        boundsMin = lo;
        boundsMax = hi;
    }
    int OccludeLine(CLine&) override { return ++asked; }
    void Draw(DC&, int) override {}
    int asked = 0;
};

inline boost::shared_ptr<PointNormal> Free(float x, float y, float z) {
    return boost::shared_ptr<PointNormal>(new PointNormal(x, y, z, 1.0f));
}

inline CLinePtr Segment(PointPtr a, PointPtr b) {
    CLinePtr line(new CLine);
    line->SetEnds(a, b);
    return line;
}

inline CLinePtr Segment(Point3D a, Point3D b) {
    return Segment(Free(a.x, a.y, a.z), Free(b.x, b.y, b.z));
}

inline void ExpectNear(const Point3D& p, const Point3D& q, float eps = 1e-5f) {
    EXPECT_NEAR(p.x, q.x, eps);
    EXPECT_NEAR(p.y, q.y, eps);
    EXPECT_NEAR(p.z, q.z, eps);
    EXPECT_NEAR(p.w, q.w, eps);
}

// The view is process-wide: every test starts and ends in the identity view.
class IdentityViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        FillAngleTables();
        View() = ViewState();
    }
    void TearDown() override { View() = ViewState(); }
};
