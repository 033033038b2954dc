// How the scene is looked at: the process-wide view values, the orthographic
// projection from view coordinates to window pixels, the view rotation and the
// reverse mappings from a mouse position back to world coordinates.
//
// Positions are stored in view coordinates (x depth toward the viewer, y screen
// right, z screen up), so drawing needs no rotation; a change of view instead
// rewrites every free point's record through the coordinate registry.
#pragma once

#include "math/Matrix3.h"
#include "math/Point3D.h"

struct ViewState {
    float originX = 300.0f;  // window x of the view origin
    float originY = 300.0f;  // window y of the view origin
    float unitX = 100.0f;    // pixels per view unit, horizontally
    float unitY = 100.0f;    // pixels per view unit, vertically
    Matrix3 viewMatrix;      // world -> view
    Matrix3 inverseMatrix;   // view -> world
    Point3D viewDirection{0.0f, 0.0f, 0.0f, 1.0f};
};

// The one view of the process.
ViewState& View();

// Whether a and b have the same view and inverse matrices, to the bit.
bool SameMatrices(const ViewState& a, const ViewState& b);

struct WindowPoint {
    int x;
    int y;
};

// Whole pixels in either direction that a drawing surface may be handed: far
// beyond any window or picture, well inside the int range.
constexpr double PixelRange = 1e9;

// Window pixel of a view-coordinate point; the depth p.x is dropped.
// Positions beyond PixelRange saturate there.
WindowPoint Project(const Point3D& p);

// The same window position before it is cut to whole pixels.
struct WindowPosition {
    double x;
    double y;
};
WindowPosition ProjectExact(const Point3D& p);

// In place: world -> view and view -> world with the current matrices.
void ToView(Point3D& p);
void ToWorld(Point3D& p);

// Rebuilds both matrices from an azimuth and an elevation (angle indices).
// Returns false when the inversion failed; the old inverse then stays.
bool SetViewAngles(int azimuth, int elevation);

// Rebuilds both matrices from a direction toward the viewer; a zero direction
// changes nothing.
int SetViewDirection(float x, float y, float z, float w);

// The oblique view of school textbooks: world y to the right and z up at true
// length, the receding world x axis drawn at 45 degrees down to the left at
// half length. It is an affine map whose projection direction, (1, k, k) with
// k = sqrt(2) / 4, becomes the depth axis (depth = world x), so everything
// that works in view coordinates (planes, hidden lines, picking) stays exact.
void SetObliqueView();

// A view given by its world-to-view matrix, which must be a rotation: its
// inverse is taken as its transpose, with no inversion to round. A matrix of
// 0 and ±1 (a view along a world axis) so maps every coordinate exactly.
void SetRotationView(const Matrix3& worldToView);

// Pixels per unit; units below 1 are refused and the view keeps its own.
void SetUnit(int unitX, int unitY);

// The world x, y at height h whose projection is the window point (X, Y).
// False, with x = y = 100000, when the ground plane is seen edge-on.
bool ScreenToWorldAtHeight(int X, int Y, float h, float& x, float& y);
// The view point of depth 0 that projects to the window point (X, Y).
Point3D ScreenToView(int X, int Y);
// The world y, z on the plane x = 0 whose projection is (X, Y).
void ScreenToSidePlane(int X, int Y, float& y, float& z);
// The world height difference between two window points, on the plane x = 0.
float HeightDelta(int X0, int Y0, int X1, int Y1);
