// A round solid of the scene: a cylinder, cone or frustum made from centre
// and radius points, a sphere through a point, or the sphere around or inside
// four points or a polyhedron. It keeps what it is made from and works out
// its exact body in world coordinates every frame, so it follows its points;
// while they give no such solid (a radius of 0, a polyhedron without such a
// sphere) it is neither drawn nor hides anything.
//
// It is drawn as textbooks draw it: base circles, the outline generators
// tangent to them (none for a cone whose apex falls inside its base), a
// sphere's outline and equator; the hidden parts of each are dashed.
#pragma once

#include <atomic>
#include <vector>

#include "shapes/Point.h"
#include "shapes/Polyhedron.h"
#include "shapes/RoundBody.h"
#include "shapes/RoundCurve.h"

// The kinds, numbered as ConstructRound takes them.
enum RoundKind {
    RoundCylinder = 1,
    RoundCone = 2,
    RoundFrustum = 3,
    RoundSphere = 4,
    RoundCircumsphere = 5,
    RoundInsphere = 6,
};

class RoundSolid : public Shape {
public:
    RoundSolid() { ++living; }
    ~RoundSolid() override { --living; }
    // How many round solids exist in the process (any scene, a read, the tree list).
    static std::atomic<int> living;

    // The body the positions give now, or why there is none.
    roundsolid::Built Build() const;
    // The circle a point on the solid runs along: the base circle, a
    // sphere's equator; parameter 0 lies toward the radius point.
    roundsolid::Circle BaseCircle(const roundsolid::Body& body) const;
    // Whether the ray from the world point q toward the viewer runs through
    // the solid (as last worked out by ComputePlane).
    bool HidesWorldPoint(const roundsolid::Vec& q) const;
    // Marks the parts of the curves that any of `occluders` (faces, solids,
    // round solids, this one among them) hides.
    void HideCurves(const std::vector<Shape*>& occluders);

    // The body, the curves and the view box for the positions and view of now.
    void ComputePlane() override;
    void ResetHidden() override;
    int OccludeLine(CLine& line) override;
    void Draw(DC& dc, int selectionColour) override;
    // 4 (the whole solid) for a click on one of its drawn curves.
    int HitTest(Point3D p, int selectionType) override;
    int RotateAbout(CLine& axis, int angleTenths) override;
    std::string GetName() override;

    int kind = RoundCylinder;
    // In selection order: the centres, apex and radius points of kinds 1-4,
    // the four points of a sphere around them.
    std::vector<PointPtr> points;
    // The polyhedron of a sphere around or inside one.
    PolyhedronPtr solid;

    // Working values of the frame.
    bool exists = false;
    roundsolid::Body body;
    std::vector<RoundCurve> curves;

private:
    roundsolid::Vec towardViewer;
    // The direction across the axis in which the base circle's parameter 0 lies.
    roundsolid::Vec StartDirection() const;
    void SetBounds();
};

using RoundSolidPtr = boost::shared_ptr<RoundSolid>;

// Marks the stretches of the curves that any of `occluders` (faces, solids,
// round solids) hides, each sampled every few pixels of its image.
void HideCurvesBehind(std::vector<RoundCurve>& curves, const std::vector<Shape*>& occluders);
// Whether a click (view coordinates) lands on the image of one of the curves.
bool CurvesHit(const std::vector<RoundCurve>& curves, const Point3D& click);
