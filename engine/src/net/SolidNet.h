// The net of a convex solid: its faces turned about a spanning tree of its
// edges, from folded (opening 0: the net covers the solid) to flat (opening
// 1: every face in the base face's plane).
#pragma once

#include <vector>

#include "shapes/Polyhedron.h"

class SolidNet : public Shape {
public:
    // Where `vertex`, a corner of the solid's face number `face` (in the
    // solid's face order), lies at the current opening. Positions are view
    // coordinates; the sentinel position when the net has no such face.
    Point3D Place(int face, const Point3D& vertex) const;
    // Chooses a spanning tree whose flat net does not overlap itself and
    // stores it in `parents`; false (nothing changed) when none is found.
    bool ChooseTree();
    // Whether the flat net with the stored tree has two faces overlapping.
    bool FlatNetOverlaps() const;
    // The place of the base in `parents` (the one face without a parent), or
    // -1 when there is none or more than one.
    int Root() const;
    // Whether the tree still fits the solid: one parent for each of its faces
    // and the base's corners those of the face at the root. A solid whose
    // faces are made anew (a cut piece when a vertex changes sides) may no
    // longer fit; the net is then folded away (its corners have no answer)
    // until faces with the same corners come back.
    bool Fits() const;
    // The net draws through its faces.
    void Draw(DC& dc, int selectionColour) override;

    PolyhedronPtr solid;
    // The face that stays put.
    FacePtr base;
    // For each face of the solid, in its order, the face it turns about; -1 for the base.
    std::vector<int> parents;
    // 0 folded, 1 flat.
    float opening = 0.0f;
};

using SolidNetPtr = boost::shared_ptr<SolidNet>;

// A corner of one face of a net: a vertex of the solid carried along as its
// face turns.
class NetPoint : public Point {
public:
    Point3D ComputePosition() override;

    SolidNetPtr net;
    int face = 0;
    PointPtr vertex;
};
