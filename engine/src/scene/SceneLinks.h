// The links between scene objects, seen from outside the kinds: what each
// object is computed from, everything it holds, reachability from the scene,
// and letting go of links so that objects holding each other can be freed.
#pragma once

#include <functional>
#include <vector>

#include "shapes/Shape.h"

class Container;

// Calls `visit` for each object the position or shape of `shape` is computed
// from: a segment's ends, a face's vertices and edges (and the points of its
// centroid), a dependent point's parents, a label's anchor. Null links are
// passed too.
void ForEachPart(Shape& shape, const std::function<void(const ShapePtr&)>& visit);

// Calls `visit` for each part `shape` makes for itself and that exists only
// as a part of it: a face's edges, a solid's edges and faces. Such a part
// goes wherever its object goes.
void ForEachOwnPart(Shape& shape, const std::function<void(const ShapePtr&)>& visit);

// ForEachPart, and also the attached label, the last picked part, the faces of
// an edge, and what a button switches and animates.
void ForEachLink(Shape& shape, const std::function<void(const ShapePtr&)>& visit);

// Every object the scene can reach through its lists, buttons, current point
// and axes, and through the links of those objects; each once.
std::vector<ShapePtr> ReachableShapes(const Container& scene);

// ReachableShapes without the current point's own reach: every object a
// document of the scene holds. (A current point deleted from the lists is
// not written.)
std::vector<ShapePtr> WrittenShapes(const Container& scene);

// Lets go of every link the shape holds; the shape itself stays valid.
void ReleaseLinks(Shape& shape);

// ReleaseLinks on every object that `scene` no longer reaches and that
// `left` reaches through such objects. `left` holds what has just left the
// scene's lists, selection, buttons or current point: whatever the scene
// reached before and reaches no more, it reached through one of them.
void ReleaseUnreachable(const std::vector<ShapePtr>& left, const Container& scene);

// ReleaseLinks on each, then empties every list of the scene.
void ReleaseScene(Container& scene);
