// The exact round solids in world coordinates: a body swept by a circle
// (cylinder, cone, frustum) or a sphere, how it is made from points or a
// polyhedron, where a ray leaves it, its outline for a parallel projection,
// and its measures. Everything is double precision; no Qt, no scene objects.
#pragma once

#include <optional>
#include <vector>

#include "shapes/PlaneMath.h"

namespace roundsolid {

using planemath::Vec;

// A circle: centre + u cos t + v sin t, with u and v perpendicular and of the
// circle's radius.
struct Circle {
    Vec centre;
    Vec u;
    Vec v;
    Vec At(double t) const;
};

// A solid of revolution between a base circle (centre base, radius baseRadius)
// and a top circle (centre top, radius topRadius, 0 for a cone's apex), or a
// sphere (centre base, radius baseRadius).
struct Body {
    bool sphere = false;
    Vec base;
    Vec top;
    double baseRadius = 0.0;
    double topRadius = 0.0;

    double Height() const;
    // The unit axis from base to top; undefined for a sphere.
    Vec Axis() const;
    // The base circle (the equator, parallel to the ground, for a sphere),
    // starting in the direction `start` where it has a part across the axis,
    // else in any fixed direction across the axis.
    Circle BaseCircle(const Vec& start) const;
    Circle TopCircle(const Vec& start) const;
    // The size of the body: the largest of its extent and its coordinates, at least 1.
    double Size() const;
};

// Why a construction has no solid.
enum class Failure {
    None,
    AxisTooShort,    // the two centres (or centre and apex) coincide
    RadiusZero,      // the radius point lies on the axis (or on the centre)
    Coplanar,        // four points in one plane have no sphere through them
    NotOnOneSphere,  // a polyhedron's vertices lie on no one sphere
    NoInsphere,      // no sphere inside touches every face plane
    Undefined,       // a point without a finite place
};

struct Built {
    Body body;
    Failure failure = Failure::None;
};

// Below this, relative to the coordinates' size, a length counts as zero.
double ZeroLengthOf(double size);

// Cylinder (topRadius follows), cone (apex, radius 0) and frustum from
// centres and radius points: radii are distances to the line of the centres.
Built Cylinder(const Vec& base, const Vec& top, const Vec& onBase);
Built Cone(const Vec& base, const Vec& apex, const Vec& onBase);
Built Frustum(const Vec& base, const Vec& top, const Vec& onBase, const Vec& onTop);
Built Sphere(const Vec& centre, const Vec& onSphere);
// The sphere through four points not in one plane.
Built Circumsphere(const Vec& a, const Vec& b, const Vec& c, const Vec& d);
// The sphere through every vertex, when all lie within 1e-6 of their extent
// from one sphere.
Built CircumsphereOf(const std::vector<Vec>& vertices);
// The sphere inside a convex solid touching every face plane. Each face is
// given by its corners in order; the solid's vertices decide which side is in.
Built InsphereOf(const std::vector<std::vector<Vec>>& faces);

// The stretch [enter, leave] of the line q + s*w inside the closed body,
// or empty when it misses.
struct Stretch {
    double enter;
    double leave;
};
std::optional<Stretch> LineThrough(const Body& body, const Vec& q, const Vec& w);

// A straight line of the lateral surface from the base circle to the top
// circle (a cone's apex).
struct Generator {
    Vec onBase;
    Vec onTop;
};
// The generators where the surface turns away from the direction w: the
// outline. Empty for a cone whose apex projects inside its base, and for a
// sphere.
std::vector<Generator> OutlineGenerators(const Body& body, const Vec& w);
// The sphere's outline along w: the great circle across w.
Circle SphereOutline(const Body& body, const Vec& w);

// Measures in world units.
struct Measures {
    double slant;     // generator length (cone and frustum)
    double baseArea;  // the base (a frustum's lower base)
    double topArea;   // a frustum's upper base, a cylinder's top; 0 for a cone
    double lateralArea;
    double surfaceArea;
    double volume;
};
Measures MeasuresOf(const Body& body);

}  // namespace roundsolid
