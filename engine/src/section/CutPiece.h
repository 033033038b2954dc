// One of the two pieces into which the plane through three points cuts a
// convex solid: the part of the solid on one side of the plane, bounded by
// the solid's faces clipped to that side and by the section polygon.
#pragma once

#include <list>
#include <vector>

#include "shapes/Polyhedron.h"

class CutPiece : public Polyhedron {
public:
    // Makes the piece's parts afresh whenever the solid's vertices change
    // sides of the plane; while no vertex changes side the parts stay and
    // follow their points. A piece with nothing on its side has no parts.
    void Refit();

    void ComputePlane() override;

    PolyhedronPtr source;
    PointPtr plane1;
    PointPtr plane2;
    PointPtr plane3;
    // One crossing of the plane per edge of the solid (PointEdgePlane).
    std::list<PointPtr> crossings;
    // +1 keeps the side the plane's normal points to, -1 the other.
    int side = 1;

private:
    // Each vertex of the solid: 1 on the piece's side, 0 on the plane, -1
    // beyond it, as the parts were last made; empty when there are none.
    std::vector<signed char> sides;
    // Whether `sides` has been worked out since the piece was made or read.
    bool fitted = false;
    void MakeParts(const std::vector<signed char>& vertexSides);
};

using CutPiecePtr = boost::shared_ptr<CutPiece>;
