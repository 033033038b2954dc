// Builds a polyhedron's hull with qhull, for the inputs the incremental builder
// gets wrong.
#pragma once

#include "shapes/Polyhedron.h"

// Replaces the solid's faces and edges with the convex hull of its vertices as
// qhull computes it. With `mergeNearPlanar`, neighbouring hull facets whose
// vertices all lie within `tolerance` of the first one's plane become one face.
// Faces are made with Face::AddVertex and Face::Build, and every edge two faces
// share is one of the first face's own edges, naming both. `vertices` and the
// centroid are left as they are. Returns false, with no faces and no edges, when
// the vertices span no solid thicker than `tolerance`.
bool BuildHullWithQhull(Polyhedron& solid, double tolerance, bool mergeNearPlanar);
