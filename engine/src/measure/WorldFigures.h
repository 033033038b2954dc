// Scene objects as world-coordinate figures for measuring. Stored positions
// are view coordinates; they leave view space through the view's inverse
// matrix, in double precision, so a view that is not a rotation (one that
// shears or scales) changes no measure.
#pragma once

#include <optional>
#include <vector>

#include "measure/MeasureMath.h"
#include "shapes/CLine.h"
#include "shapes/Face.h"
#include "shapes/Polyhedron.h"

namespace measure {

// The world position of a point; empty for a missing point, one without a
// finite position, or one at the sentinel position (a construction without an
// answer).
std::optional<Vec> WorldPosition(const PointPtr& point);

struct WorldSegment {
    Vec a;
    Vec b;
};
// Empty unless both ends have a world position.
std::optional<WorldSegment> WorldSegmentOf(const CLine& line);

// The face's outline from its edges, in order; empty unless every corner has
// a world position.
std::optional<Polygon> WorldPolygonOf(const Face& face);

// Every face of the solid; empty unless every face has its outline.
std::optional<std::vector<Polygon>> WorldFacesOf(const Polyhedron& solid);

}  // namespace measure
