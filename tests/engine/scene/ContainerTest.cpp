// The scene container: its starting state, adding with identity membership,
// and the per-frame passes in their order.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "scene/TickingKinds.h"

namespace {

using ContainerTest = SceneTest;

std::vector<std::string> events;

// Log entries "<name>:<what>" for each pass call.
class SpyShape : public Shape {
public:
    explicit SpyShape(const char* n) { SetName(n); }
    int Tick() override { return Log("tick"), 1; }
    void ComputePlane() override { Log("plane"); }
    void ResetHidden() override { Log("reset"); }
    int OccludeBy(Shape& occluder) override { return Log("by " + occluder.GetName()), 0; }
    void Draw(DC&, int selectionColour) override { Log("draw " + std::to_string(selectionColour)); }
    void Log(const std::string& what) { events.push_back(name + ":" + what); }
};

class SpyLine : public CLine {
public:
    explicit SpyLine(const char* n) { SetName(n); }
    int OccludeBy(Shape& occluder) override {
        events.push_back(name + ":by " + occluder.GetName());
        return 0;
    }
};

class SpyFace : public Face {
public:
    explicit SpyFace(const char* n) { SetName(n); }
    int OccludeBy(Shape& occluder) override {
        events.push_back(name + ":by " + occluder.GetName());
        return 0;
    }
};

class SpyPolyhedron : public Polyhedron {
public:
    explicit SpyPolyhedron(const char* n) { SetName(n); }
    int OccludeBy(Shape& occluder) override {
        events.push_back(name + ":by " + occluder.GetName());
        return 0;
    }
};

TEST_F(ContainerTest, StartsEmptyWithDefaultSettings) {
    EXPECT_EQ(scene.selectionType, 2);
    EXPECT_EQ(scene.highlightColour, 0xff0000);
    EXPECT_EQ(scene.azimuth, 195);
    EXPECT_EQ(scene.elevation, 183);
    EXPECT_TRUE(scene.allShapes.empty() && scene.others.empty() && scene.points.empty());
    EXPECT_FALSE(scene.AnySelected());
    EXPECT_FALSE(scene.coordinateFrame || scene.currentPoint || scene.drawContext);
}

TEST_F(ContainerTest, AddingTestsIdentityNotPlace) {
    auto p = Free(0, 1, 1);
    auto twin = Free(0, 1, 1);
    scene.AddPoint(p);
    auto q = Free(0, 2, 2);
    scene.AddPoint(q);
    scene.ClearSelected();
    scene.AddPoint(p);  // already there: not selected again, not made current
    scene.AddPoint(twin);
    EXPECT_EQ(Raw(scene.points), (std::vector<Shape*>{p.get(), q.get(), twin.get()}));
    EXPECT_EQ(Raw(scene.selectedPoints), (std::vector<Shape*>{twin.get()}));
    EXPECT_FALSE(p->selected);
    EXPECT_EQ(scene.currentPoint, twin);

    CLinePtr a = Segment(p, q), b = Segment(q, twin);
    scene.AddLine(a);
    scene.AddLine(b);
    scene.AddLine(a);
    EXPECT_EQ(Raw(scene.selectedLines), (std::vector<Shape*>{a.get(), b.get()}));
    EXPECT_TRUE(a->selected && b->selected);

    CCoordinatePtr axes(new CCoordinate);
    scene.SetAxes(axes);
    scene.AddOther(axes);
    scene.AddToAll(p);
    EXPECT_EQ(scene.coordinateFrame, axes);
    EXPECT_EQ(scene.others.size(), 1u);
    EXPECT_EQ(Raw(scene.allShapes),
              (std::vector<Shape*>{p.get(), q.get(), twin.get(), a.get(), b.get(), axes.get()}));
}

TEST_F(ContainerTest, FramePassesVisitShapesInOrder) {
    events.clear();
    auto one = boost::shared_ptr<SpyShape>(new SpyShape("o1"));
    auto two = boost::shared_ptr<SpyShape>(new SpyShape("o2"));
    scene.AddOther(one);
    scene.AddOther(two);
    scene.selectedOthers.push_back(two);
    scene.UpdateShapes();
    scene.ComputePlanes();
    scene.ResetHiddenParts();
    SceneDC dc;
    scene.DrawScene(dc, 0);
    // Every shape once, then the selection again, all with the highlight colour.
    EXPECT_EQ(events, (std::vector<std::string>{"o1:tick", "o2:tick", "o1:plane", "o2:plane",
                                                "o1:reset", "o2:reset", "o1:draw 16711680",
                                                "o2:draw 16711680", "o2:draw 16711680"}));
}

// The Tick pass is left out while only the engine's own kinds, none of which
// does anything on Tick, have been added; a kind with a Tick of its own, even
// one derived from an engine kind, brings it back.
TEST_F(ContainerTest, TickReachesKindsThatHaveOne) {
    EXPECT_FALSE(engineKindsTick);
    EXPECT_FALSE(MayTick(*Free(0, 0, 0)));
    EXPECT_FALSE(MayTick(*Segment(Point3D(0, 0, 0), Point3D(0, 1, 0))));
    EXPECT_FALSE(MayTick(Face()));

    struct TickingLine : CLine {
        int Tick() override { return events.push_back("line:tick"), 1; }
    };
    EXPECT_TRUE(MayTick(TickingLine()));
    events.clear();
    scene.AddLine(Segment(Point3D(0, 0, 0), Point3D(0, 1, 0)));
    scene.UpdateShapes();
    scene.AddLine(CLinePtr(new TickingLine));
    scene.UpdateShapes();
    EXPECT_EQ(events, (std::vector<std::string>{"line:tick"}));
}

TEST_F(ContainerTest, HiddenLinePassPairsEveryShapeWithFacesThenSolids) {
    events.clear();
    // Every box overlaps every other, so a segment meets each occluder.
    const auto overlapping = [](Shape& shape) {
        shape.boundsMin = Point3D(-1, -1, -1);
        shape.boundsMax = Point3D(1, 1, 1);
        return &shape;
    };
    CLinePtr line(new SpyLine("L"));
    line->boxMin = Point3D(0, 0, 0);
    line->boxMax = Point3D(0.5f, 0.5f, 0.5f);
    scene.lines.push_back(line);
    scene.faces.push_back(FacePtr(new SpyFace("F1")));
    scene.faces.push_back(FacePtr(new SpyFace("F2")));
    scene.polyhedra.push_back(PolyhedronPtr(new SpyPolyhedron("P1")));
    scene.polyhedra.push_back(PolyhedronPtr(new SpyPolyhedron("P2")));
    for (const auto& f : scene.faces) overlapping(*f);
    for (const auto& p : scene.polyhedra) overlapping(*p);
    scene.others.push_back(ShapePtr(new SpyShape("O")));
    EXPECT_EQ(scene.RemoveHiddenLines(), 1);
    EXPECT_EQ(events,
              (std::vector<std::string>{"L:by F1",  "L:by F2",  "L:by P1",  "L:by P2",  // segments
                                        "F1:by F2", "F1:by P1", "F1:by P2",  // faces, never
                                        "F2:by F1", "F2:by P1", "F2:by P2",  //   by themselves
                                        "P1:by F1", "P1:by F2", "P1:by P2",  // solids
                                        "P2:by F1", "P2:by F2", "P2:by P1",  //
                                        "O:by F1",  "O:by F2",  "O:by P1",  "O:by P2"}));  // others

    // An occluder whose box lies apart from the segment's (it could never pass
    // the segment's own box test) is not asked about that segment.
    events.clear();
    scene.faces.front()->boundsMin = Point3D(-1, 2, -1);
    scene.faces.front()->boundsMax = Point3D(1, 3, 1);
    scene.RemoveHiddenLines();
    EXPECT_EQ(events.front(), "L:by F2");

    events.clear();
    scene.faces.clear();
    scene.polyhedra.clear();
    scene.RemoveHiddenLines();
    EXPECT_TRUE(events.empty());
}

TEST_F(ContainerTest, RunningButtonsStepOncePerPassAndOneFrameTwice) {
    boost::shared_ptr<PointOL> p(new PointOL);
    p->line = Segment(Point3D(0, 0, 0), Point3D(0, 1, 0));
    p->t = 0.5f;
    ButtonPtr button(new Button);
    button->moves.push_back(MovePtr(new Move));
    button->moves.back()->pointOnLine = p;
    scene.motionButtons.push_back(button);
    SceneDC dc;
    scene.StepAnimations(dc, 0);
    EXPECT_NEAR(p->t, 0.501f, 1e-6f);
    // The frame's drawing: DrawScene (which steps once), then DrawShapes and
    // StepAnimations again.
    scene.DrawScene(dc, 0);
    scene.DrawShapes(dc, 0xff0000);
    scene.StepAnimations(dc, 0x00ff00);
    EXPECT_NEAR(p->t, 0.503f, 1e-6f);
    // Never drawn: the button is not one of the scene's shapes.
    EXPECT_TRUE(dc.calls.empty());
}

}  // namespace
