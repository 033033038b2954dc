// The section of a round solid by the plane through three points: a circle,
// an ellipse, or the part of a conic inside the solid closed by chords where
// the plane cuts a base. It is a face of the scene (selected, named and
// measured as a section), drawn as round solids' curves are, with the parts
// behind its solid or anything else dashed. It follows its points and its
// solid; while the plane misses the solid it is not drawn.
//
// It hides nothing: whatever lies behind it lies inside or behind its solid,
// which hides it already.
#pragma once

#include <optional>
#include <vector>

#include "section/RoundSectionShape.h"
#include "shapes/Face.h"
#include "shapes/RoundSolid.h"

class RoundSection : public Face {
public:
    // The section the positions give now, or nothing while the plane misses
    // the solid, the solid does not exist or the points lie on one line.
    std::optional<roundsection::Section> Current() const;
    // Works the outline out anew; true when there is one. The frame calls it
    // after the round solids' bodies (Container::ComputePlanes).
    bool Refit();
    // The curves behind `occluders`.
    void HideCurves(const std::vector<Shape*>& occluders);

    // The box Refit worked out is kept.
    void Update() override;
    // A plane of zeros: the section hides nothing.
    void ComputePlane() override;
    void ResetHidden() override;
    // Its curves are hidden by HideCurves instead.
    int OccludeBy(Shape& occluder) override;
    int OccludeLine(CLine& line) override;
    void Draw(DC& dc, int selectionColour) override;
    // The section itself for a click on one of its curves, when faces or
    // solids are picked.
    int HitTest(Point3D p, int selectionType) override;

    RoundSolidPtr solid;
    PointPtr plane1;
    PointPtr plane2;
    PointPtr plane3;

    // Working values of the frame.
    bool exists = false;
    std::vector<RoundCurve> curves;

private:
    void SetBounds();
};

using RoundSectionPtr = boost::shared_ptr<RoundSection>;
