// Sections of round solids through the engine's facade: made from the
// selection or refused with a reason, measured, following their points,
// drawn on the true curves with the hidden parts a ray cast finds, and
// carried by documents and snapshots.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <boost/pointer_cast.hpp>
#include <cmath>
#include <functional>
#include <map>

#include "../SimpsonRule.h"
#include "DocumentTestSupport.h"
#include "GameFixture.h"
#include "RoundTruth.h"
#include "section/RoundSection.h"

namespace {

using namespace roundtruth;

constexpr double pi = 3.14159265358979323846;

// MakeRound, SectionBy and SectionMeasures each start by clearing the scene's one selection, so
// none depends on what ran before, and a test that needs its own selection must set it after
// calling them.
class RoundSectionGameTest : public GameFixture {
protected:
    // Tests here change the unit and the CDT setting. gtest runs this even after a failed ASSERT
    // has ended a test early, which a reset at the end of a test body would miss.
    void TearDown() override {
        GetGame().SetUnit(100, 100);
        GetGame().SetCDTShow(1);
    }

    // A round solid of `kind` from new points, nothing else selected after.
    static RoundSolidPtr MakeRound(int kind, std::initializer_list<W> points) {
        GameApi& g = GetGame();
        g.ClearSelected();
        // The order of `points` matters: ConstructRound is told only the kind and takes the points
        // as they were created, such as base centre, apex, then a point of the rim for a cone.
        for (const W& p : points) g.CreatePN(float(p.x), float(p.y), float(p.z), "");
        EXPECT_EQ(g.ConstructRound(kind), 1);
        g.ClearSelected();
        return Scene().rounds.back();
    }

    // Selects the solid and three new points, then makes the section.
    static int SectionBy(const RoundSolidPtr& round, W p, W q, W r) {
        GameApi& g = GetGame();
        // Clearing has to come before the solid is put in the selection, or it would drop the
        // solid again. The result of ConstructSection is handed back unchecked because the refusal
        // cases expect 0.
        g.ClearSelected();
        Scene().selectedRounds = {round};
        for (const W& w : {p, q, r}) g.CreatePN(float(w.x), float(w.y), float(w.z), "");
        return g.ConstructSection();
    }

    static boost::shared_ptr<RoundSection> LastSection() {
        // The cast gives null when the newest face is some other kind, so callers assert the
        // result before using it. The scene must hold at least one face.
        return boost::dynamic_pointer_cast<RoundSection>(Scene().faces.back());
    }

    // The measures of the section alone, by key.
    static std::map<std::string, Measurement> SectionMeasures(const FacePtr& section) {
        GetGame().ClearSelected();
        Scene().selectedFaces = {section};
        std::vector<Measurement> rows;
        GetGame().GetMeasurements(rows);
        std::map<std::string, Measurement> byKey;
        // A key that comes twice keeps its last row. Looking up an absent key with [] adds an
        // empty Measurement, which is why the first test checks count() before reading a value.
        for (const Measurement& m : rows) byKey[m.key] = m;
        return byKey;
    }
};

TEST_F(RoundSectionGameTest, MadeFromTheSelectionMeasuredOrRefusedWithAReason) {
    GameApi& g = GetGame();
    // A cylinder of radius 1 by a plane tilted 30°: semi-axes 1 and 1/cos 30°.
    const RoundSolidPtr cylinder = MakeRound(RoundCylinder, {{0, 0, 0}, {0, 0, 4}, {1, 0, 0}});
    // One unit along y raises the plane by tan 30° = 0.577, so over the cylinder it runs from z =
    // 1.423 to z = 2.577. That stays between the discs at 0 and 4, and the section is a whole
    // ellipse with b = 1.155 and area 3.628.
    const double tilt = std::tan(pi / 6), b = 1.0 / std::cos(pi / 6);
    ASSERT_EQ(SectionBy(cylinder, {0, 0, 2}, {1, 0, 2}, {0, 1, 2 + tilt}), 1);
    EXPECT_EQ(g.GetLastMessageKey(), "");
    const auto section = LastSection();
    ASSERT_TRUE(section);
    EXPECT_TRUE(section->IsSelected());
    auto measures = SectionMeasures(section);
    ASSERT_TRUE(measures.count("section-area"));
    // An ellipse's perimeter has no elementary formula, so the speed of (cos t, b sin t) is
    // integrated numerically over a full turn.
    const double perimeter =
        Simpson([&](double t) { return std::hypot(std::sin(t), b * std::cos(t)); }, 0, 2 * pi);
    EXPECT_NEAR(measures["section-area"].value, pi * b, 1e-5);
    EXPECT_NEAR(measures["section-perimeter"].value, perimeter, 1e-5);
    EXPECT_EQ(measures["section-area"].quantity, "截面面积");

    // Refusals change nothing and say why.
    const RoundSolidPtr sphere = MakeRound(RoundSphere, {{5, 0, 0}, {5, 0, 1}});
    struct Refused {
        const char* key;
        std::function<int()> command;
    };
    // The commands are stored here and run one by one in the loop below, so each one's message and
    // face count are checked before the next changes them.
    const Refused refusals[] = {
        {"section.points.collinear",
         [&] {
             return SectionBy(cylinder, {0, 0, 1}, {1, 0, 1}, {2, 0, 1});
         }},
        {"section.plane.misses",
         [&] {
             return SectionBy(cylinder, {0, 0, 5}, {1, 0, 5}, {0, 1, 5});
         }},
        // Touching along a generator is not cutting.
        {"section.plane.misses",
         [&] {
             return SectionBy(cylinder, {1, 0, 0}, {1, 1, 0}, {1, 0, 1});
         }},
        {"section.plane.misses",
         [&] {
             return SectionBy(sphere, {5, 0, 1}, {6, 0, 1}, {5, 1, 1});
         }},
        {"section.selection",
         [&] {
             g.ClearSelected();
             Scene().selectedRounds = {cylinder, sphere};
             // The points (0,0,1), (1,1,1) and (2,4,1) are not collinear, so the refusal can come
             // only from the two selected solids and not from the points.
             for (int i = 0; i < 3; ++i) g.CreatePN(float(i), float(i * i), 1.0f, "");
             return g.ConstructSection();
         }},
    };
    for (const Refused& refused : refusals) {
        SCOPED_TRACE(refused.key);
        const std::size_t faces = Scene().faces.size();
        EXPECT_EQ(refused.command(), 0);
        EXPECT_EQ(g.GetLastMessageKey(), refused.key);
        EXPECT_FALSE(g.GetLastMessage().empty());
        EXPECT_EQ(Scene().faces.size(), faces);
    }
}

TEST_F(RoundSectionGameTest, FollowsItsSolidAndIsNotDrawnWhileThePlaneMisses) {
    GameApi& g = GetGame();
    // A sphere of radius 2 about the origin by the plane z = 1: radius √3.
    const RoundSolidPtr sphere = MakeRound(RoundSphere, {{0, 0, 0}, {0, 0, 2}});
    const PointPtr centre = sphere->points[0];
    ASSERT_EQ(SectionBy(sphere, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}), 1);
    const auto section = LastSection();
    EXPECT_NEAR(SectionMeasures(section)["section-area"].value, 3 * pi, 1e-5);

    // Hiding the sphere leaves the section as the source of the recorded lines, and the sphere is
    // shown again before returning. The later count of 0 relies on this and on SetCDTShow(0)
    // below.
    const auto drawnSectionPieces = [&] {
        sphere->SetVisible(0);
        RecordingSurface recorder;
        g.DrawInto(&recorder, Width / 2, Height / 2, 1);
        sphere->SetVisible(1);
        return recorder.lines.size();
    };
    g.SetCDTShow(0);
    EXPECT_GT(drawnSectionPieces(), 10u);
    // The centre moves up to z = 5: radius 3, 4 from the plane.
    Scene().currentPoint = centre;
    g.ReSetP(0, 0, 5, "");
    g.Go();
    // The section that misses stays in the scene and is only marked as not existing. The same
    // object must come back once the sphere reaches the plane again.
    EXPECT_FALSE(section->exists);
    EXPECT_EQ(drawnSectionPieces(), 0u);
    EXPECT_FALSE(SectionMeasures(section)["section-area"].defined);
    // Down to z = 1.2: radius 0.8, 0.2 from the plane.
    Scene().currentPoint = centre;
    g.ReSetP(0, 0, 1.2f, "");
    g.Go();
    EXPECT_TRUE(section->exists);
    EXPECT_GT(drawnSectionPieces(), 10u);
    // The squared radius of the cut is 0.8² - 0.2² = 0.6, so the area is about 1.885.
    EXPECT_NEAR(SectionMeasures(section)["section-area"].value, pi * (0.64 - 0.04), 1e-5);
}

// The cone of radius 1 and height 2 cut by 2x + z = 0, parallel to a
// generator: the parabola x = -z/2, z = 1 - y² over the base's diameter.
struct ParabolaSection : RoundSectionGameTest {
    void SetUp() override {
        RoundSectionGameTest::SetUp();
        GetGame().SetCDTShow(0);
        cone = MakeRound(RoundCone, {{0, 0, 0}, {0, 0, 2}, {1, 0, 0}});
        // All three points satisfy 2x + z = 0, and the third lies along (-0.5, 0, 1), half the
        // generator's step from (1, 0, 0) to (0, 0, 2). A failed ASSERT in SetUp keeps the test
        // body from running without a section.
        ASSERT_EQ(SectionBy(cone, {0, 0, 0}, {0, 1, 0}, {-0.5, 0, 1}), 1);
        section = LastSection();
    }

    // The true outline's image, densely sampled: the parabola, then the chord.
    static std::vector<P2> TrueOutline(double scale) {
        std::vector<P2> outline;
        const int n = 20000;
        for (int i = 0; i <= n; ++i) {
            // At height z the cone's radius is 1 - z/2. Putting x = -z/2 into x² + y² = (1 - z/2)²
            // leaves z = 1 - y², which reaches the base at y = ±1.
            const double y = -1.0 + 2.0 * i / n, z = 1.0 - y * y;
            outline.push_back(Screen({-z / 2, y, z}, scale));
        }
        // The loop ends at y = 1, so going back to the starting point adds the chord as one last
        // segment.
        outline.push_back(Screen({0, -1, 0}, scale));
        return outline;
    }

    // Takes the nearest place on each segment, with s clamped so that it stays between the ends,
    // and keeps the smallest distance. A segment of no length counts as its first point, which
    // avoids dividing by zero. With fewer than two points the result is HUGE_VAL, which fails the
    // callers' limits.
    static double DistanceToOutline(P2 p, const std::vector<P2>& outline) {
        double best = HUGE_VAL;
        for (std::size_t i = 1; i < outline.size(); ++i) {
            const P2 a = outline[i - 1], b = outline[i];
            const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
            const double s =
                l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0;
            best = std::min(best, Distance(p, {a.x + s * dx, a.y + s * dy}));
        }
        return best;
    }

    RoundSolidPtr cone;
    boost::shared_ptr<RoundSection> section;
};

TEST_F(ParabolaSection, BezierPiecesAndChordsLieOnTheTrueCurve) {
    ASSERT_TRUE(section->curves.size() == 2 && section->curves[0].Rational());
    // A parabola's segment has two thirds of the area of its bounding rectangle. The chord is 2
    // long and the vertex (-0.5, 0, 1) is √5/2 from it, which gives 2√5/3 = 1.491.
    EXPECT_NEAR(SectionMeasures(section)["section-area"].value, 2 * std::sqrt(5.0) / 3, 1e-5);
    // Only the section is drawn: nothing dashes it.
    cone->SetVisible(0);
    // The limits in pixels stay the same while the picture grows twentyfold, so an approximation
    // with a fixed number of pieces could pass at 100 and fail at 2000.
    for (int unit : {100, 2000}) {
        SCOPED_TRACE(unit);
        GetGame().SetUnit(unit, unit);
        CurveRecorder curves;
        ASSERT_EQ(GetGame().DrawInto(&curves, Width / 2, Height / 2, 1), 1);
        const std::vector<P2> truth = TrueOutline(1.0);
        double worst = 0.0;
        int samples = 0;
        // A cubic takes four points, eight numbers, and shares its last point with the next one,
        // hence steps of 6: a run of 14 numbers holds two cubics, at 0 and 6. Runs shorter than 8
        // give no sample.
        for (const auto& run : curves.runs)
            for (std::size_t i = 0; i + 8 <= run.xy.size(); i += 6)
                for (double t : {0.1, 0.25, 0.5, 0.75, 0.9}) {
                    worst = std::max(worst, DistanceToOutline(BezierAt(&run.xy[i], t), truth));
                    ++samples;
                }
        // With no samples `worst` would stay 0 and pass, so the count is checked too. Each cubic
        // gives five samples, so at least three cubics are needed.
        EXPECT_GT(samples, 10);
        EXPECT_LT(worst, 0.01);

        const int scale = 16;
        RecordingSurface lines;
        ASSERT_EQ(GetGame().DrawInto(&lines, Width / 2, Height / 2, scale), 1);
        ASSERT_GT(lines.lines.size(), 10u);
        double worstChord = 0.0;
        for (const RecordedLine& l : lines.lines) {
            // Dividing by the scale brings the line back to the pixels of `truth`: ends at 1600
            // and 1640 have their middle at 101.25. The middle is tested because a short chord
            // strays farthest from its arc about there.
            const P2 mid{0.5 * (l.x0 + l.x1) / scale, 0.5 * (l.y0 + l.y1) / scale};
            worstChord = std::max(worstChord, DistanceToOutline(mid, truth));
        }
        EXPECT_LT(worstChord, 0.5);
    }
}

TEST_F(ParabolaSection, AClickOnItsCurvePicksItWhenFacesArePicked) {
    GameApi& g = GetGame();
    g.ClearSelected();
    g.SetSelType(3);
    g.Go();
    // A point of the parabola on no curve of the cone and at no point.
    const Point3D onParabola(-0.375f, 0.5f, 0.75f);
    ClickAt(onParabola);
    EXPECT_EQ(Scene().selectedFaces, std::list<FacePtr>{section});
    ClickAt(onParabola);
    EXPECT_TRUE(Scene().selectedFaces.empty()) << "a second click deselects it";
}

TEST_F(ParabolaSection, HiddenPartsAgreeWithARayCast) {
    const std::vector<Solid> truth{{{0, 0, 0}, {0, 0, 2}, 1.0, 0.0, false}};
    const std::function<void()> views[] = {
        [] { GetGame().SetView(195, 183, 0); }, [] { GetGame().SetView(700, 250, 0); },
        [] { GetGame().SetView(1500, -300, 0); }, [] { GetGame().SetObliqueView(); }};
    for (const auto& view : views) {
        view();
        // The recorder's lines are not read. The drawing is done so that the curves' hidden ranges
        // belong to the view just set.
        RecordingSurface recorder;
        ASSERT_EQ(GetGame().DrawInto(&recorder, Width / 2, Height / 2, 1), 1);
        int samples = 0, hidden = 0, wrong = 0;
        for (const RoundCurve& curve : section->curves) {
            const auto image = [&](double t) {
                const roundsolid::Vec p = curve.At(t);
                return Screen({p.x, p.y, p.z});
            };
            for (int i = 0; i <= 400; ++i) {
                const double t = curve.t0 + (curve.t1 - curve.t0) * i / 400;
                bool drawnHidden = false, nearChange = false;
                for (const HiddenRange& h : curve.hidden) {
                    drawnHidden = drawnHidden || (t >= h.lo && t <= h.hi);
                    nearChange = nearChange || Distance(image(t), image(h.lo)) < 3.0 ||
                                 Distance(image(t), image(h.hi)) < 3.0;
                }
                // Close to where a curve turns from seen to hidden, a tiny difference between the
                // two methods flips the answer, so samples within 3 pixels of either end of a
                // hidden range are not judged.
                if (nearChange) continue;
                const roundsolid::Vec p = curve.At(t);
                ++samples;
                hidden += drawnHidden;
                if (MarchedHidden({p.x, p.y, p.z}, truth) != drawnHidden) ++wrong;
            }
        }
        // Two curves give 802 samples a view, so at most 301 may be skipped. The count of hidden
        // ones keeps a view in which nothing is hidden from passing.
        EXPECT_GT(samples, 500);
        EXPECT_GT(hidden, 50);
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(ParabolaSection, DocumentsAndSnapshotsCarryItAndTheReaderChecksIt) {
    GameApi& g = GetGame();
    g.Go();
    const std::string written = SavedScene();
    EXPECT_NE(written.find("RoundSection"), std::string::npos);
    ASSERT_TRUE(LoadSceneText(written));
    EXPECT_EQ(SavedScene(), written);

    // A snapshot put back (as undo does) draws the same outline.
    std::string snapshot;
    ASSERT_EQ(g.SaveSnapshot(snapshot), 1);
    State state{};
    ASSERT_EQ(g.LoadSnapshot(snapshot, state), 1);
    g.Go();
    const auto read = LastSection();
    ASSERT_TRUE(read);
    ASSERT_EQ(read->curves.size(), 2u);
    // `section` still holds the object from SetUp, kept alive by its shared pointer across both
    // loads. The parameters are compared exactly, with no tolerance.
    EXPECT_EQ(read->curves[0].t0, section->curves[0].t0);
    EXPECT_EQ(read->curves[0].t1, section->curves[0].t1);
    std::string again;
    ASSERT_EQ(g.SaveSnapshot(again), 1);
    EXPECT_EQ(again, snapshot);

    // What the reader refuses is never written: a section without one of
    // its points, or holding corners of its own.
    const auto current = LastSection();
    const auto copy = [&] {
        auto made = boost::make_shared<RoundSection>();
        made->solid = current->solid;
        made->plane1 = current->plane1;
        made->plane2 = current->plane2;
        made->plane3 = current->plane3;
        return made;
    };
    // The face is in the scene only while it is being saved, and is taken out whatever the result,
    // so each case starts from the same scene.
    const auto savedWith = [&](const FacePtr& face) {
        Scene().faces.push_back(face);
        const int saved = g.SaveSnapshot(again);
        Scene().faces.pop_back();
        return saved;
    };
    // The unaltered copy must save, or the two refusals below would prove nothing about the
    // missing point and the added corner.
    EXPECT_EQ(savedWith(copy()), 1);
    auto missing = copy();
    missing->plane3.reset();
    EXPECT_EQ(savedWith(missing), 0);
    auto cornered = copy();
    cornered->AddVertex(current->plane1);
    EXPECT_EQ(savedWith(cornered), 0);
}

}  // namespace
