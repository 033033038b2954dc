// What a deletion takes with it: every object of the scene computed from a
// deleted one goes too, however many steps lie between them.
#pragma once

#include <unordered_set>

class Container;
class Shape;

// The objects that go when the scene's selection is deleted: each selected
// object that is a member of the scene's lists, every object computed from
// one that goes (a dependent point, a segment on a deleted end, a face or
// solid on a deleted corner, a section, cut piece, net or round solid on a
// deleted solid), and the edges and faces a solid or face that goes made for
// itself, transitively. What a motion or a button holds is not computed from
// it. A selected part of a solid that is no member (an edge picked on the
// solid) takes nothing with it, as it does not leave the scene itself. The
// work is linear in the size of the scene.
std::unordered_set<const Shape*> DeletedWithSelection(const Container& scene);
