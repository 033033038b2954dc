// How deep working out an object goes: a free point, or anything else with no
// parts, is 1 deep; any other object is one deeper than its deepest part
// (ForEachPart). Working out a position recurses that deep on the calling
// thread's stack, and a document nests its objects at least that deep, so the
// scene never holds an object deeper than MaximumDepth: constructions refuse
// to make one and reads refuse documents with one.
#pragma once

#include "shapes/Shape.h"

// Deep enough for any figure drawn by hand (each step is a command of its
// own), shallow enough that working out the deepest position takes a small
// part of the stack of the thread that draws, sanitizer builds included.
constexpr int MaximumDepth = 5000;

// The depth of `shape`. It is worked out, without recursion, for `shape` and
// every part whose depth is not known yet, and kept in each (an object's parts
// never change once it is made). Returns 0 when the parts lead back to an
// object on the way (a cycle) or to a missing part.
int DependencyDepth(Shape& shape);

// Whether `shape` may join the scene: its parts are there, form no cycle and
// leave it no deeper than MaximumDepth.
inline bool WithinMaximumDepth(Shape& shape) {
    const int depth = DependencyDepth(shape);
    return depth > 0 && depth <= MaximumDepth;
}
