// Making a polyhedron's parts from finished faces: each edge two faces share
// becomes one edge of the solid that names both faces.
#pragma once

#include <vector>

#include "shapes/Polyhedron.h"

// Appends the faces to the solid in order; every side two faces share (the
// same two end points) becomes the first face's own edge, naming both faces,
// and joins the solid's edges.
void AddFacesSharingEdges(Polyhedron& solid, const std::vector<FacePtr>& faces);

// A face over the corners of a convex polygon, built with Face::Build. The
// corners spanning the widest triangle come first, because a face takes its
// plane from its first three vertices.
FacePtr FaceOverCorners(const std::vector<PointPtr>& corners);
