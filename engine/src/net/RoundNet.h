// The net of a cylinder, cone or frustum in the scene: it follows its solid
// and unrolls it to its opening (net/RoundUnrolling.h), drawn as curves like
// the round solids' own, their hidden parts dashed.
#pragma once

#include <atomic>
#include <optional>
#include <vector>

#include "net/RoundUnrolling.h"
#include "shapes/RoundSolid.h"

class RoundNet : public Shape {
public:
    RoundNet() { ++living; }
    ~RoundNet() override { --living; }
    // How many round nets exist in the process.
    static std::atomic<int> living;

    // The net at the opening for the solid's points of now; none while they
    // give no solid, or the solid is of a kind without a net.
    std::optional<roundnet::Unrolling> Unrolled() const;
    // Marks the parts of the curves that any of `occluders` hides.
    void HideCurves(const std::vector<Shape*>& occluders);

    // The curves and the view box for the positions, opening and view of now.
    void ComputePlane() override;
    void ResetHidden() override;
    void Draw(DC& dc, int selectionColour) override;
    // 4 (the whole net) for a click on one of its curves.
    int HitTest(Point3D p, int selectionType) override;
    std::string GetName() override;

    RoundSolidPtr round;
    // 0 folded, 1 flat.
    float opening = 0.0f;

    // Working values of the frame.
    bool exists = false;
    std::vector<RoundCurve> curves;

private:
    void SetBounds();
};

using RoundNetPtr = boost::shared_ptr<RoundNet>;

// Whether a round solid of this kind has a net: cylinders, cones and frustums.
bool HasRoundNet(int kind);
