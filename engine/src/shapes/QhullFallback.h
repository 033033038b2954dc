// Builds a polyhedron's hull with qhull, for the inputs the incremental builder
// gets wrong.
#pragma once

#include <vector>

#include "shapes/PlaneMath.h"
#include "shapes/Polyhedron.h"

struct QhullFacet;

// qhull's hull of a solid's vertices, worked out once and then turned into the
// solid's faces in either of two ways.
class QhullHull {
public:
    // Runs qhull over the solid's vertices as they are now.
    QhullHull(const Polyhedron& solid, double tolerance);
    ~QhullHull();
    QhullHull(const QhullHull&) = delete;
    QhullHull& operator=(const QhullHull&) = delete;

    // False when there are fewer than four vertices, one of them is not
    // finite, or they span no solid thicker than the tolerance.
    bool SpansSolid() const { return spansSolid; }

    // Replaces the solid's faces and edges with the hull (none when it spans no
    // solid). With `mergeNearPlanar`, neighbouring hull facets whose vertices
    // all lie within the tolerance of the first one's plane become one face.
    // Faces are made with Face::AddVertex and Face::Build, and every edge two
    // faces share is one of the first face's own edges, naming both.
    // `vertices` and the centroid are left as they are.
    void BuildFaces(Polyhedron& solid, bool mergeNearPlanar) const;

private:
    std::vector<PointPtr> given;
    std::vector<planemath::Vec> points;
    std::vector<QhullFacet> facets;
    double tolerance;
    bool spansSolid = false;
};
