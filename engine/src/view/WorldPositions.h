// Exact world positions of the free points' coordinate records.
//
// A record holds view coordinates in floats. Taking it to world coordinates
// and back at every change of view rounds it each time, and a few minutes of
// turning the view would move the figure by pixels. So the world position a
// record was last placed at is kept beside it in double precision: as long as
// the record still holds the view value worked out from that position, the
// position is the record's world place, untouched by any number of views.
// Whoever writes a record directly (a setter, a motion, a document) simply
// makes the kept position stale; the record's own value counts from then on.
#pragma once

#include "math/Point3D.h"
#include "math/Vector3d.h"
#include "view/CoordinateRegistry.h"

// The world position of a view position, through the inverse matrix in double.
Vector3d ViewToWorld(const Point3D& view);

// The view position of a world position, rounded to floats and taken through
// the view matrix as ToView does; w is given.
Point3D ViewPositionOf(const Vector3d& world, float w);

// The world position of a record: the position it was last placed at while
// it still holds the view value placed there, otherwise its view value taken
// to world (the float position it was made from, where one maps onto it).
Vector3d WorldOf(const CoordinateRecord& record);

// Writes the view value of `world` into the record (x, y, z; w stays) and
// keeps `world` as the record's exact position.
void PlaceAt(const CoordinateRecord& record, const Vector3d& world);

// A round in which every record worth keeping is placed again: the records
// not placed between BeginPlacingAll and EndPlacingAll lose their positions.
void BeginPlacingAll();
void EndPlacingAll();

// Drops the kept positions of records that have gone.
void ForgetGonePositions();
