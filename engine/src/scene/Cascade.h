// What a deletion takes with it: every object of the scene computed from a
// deleted one goes too, however many steps lie between them.
#pragma once

#include <cstddef>
#include <vector>

#include "scene/WalkMarks.h"

class Container;

// The objects that go when the scene's selection is deleted: each selected
// object that is a member of the scene's lists, every object computed from
// one that goes (a dependent point, a segment on a deleted end, a face or
// solid on a deleted corner, a section, cut piece, net or round solid on a
// deleted solid), and the edges and faces a solid or face that goes made for
// itself, transitively. What a motion or a button holds is not computed from
// it. A selected part of a solid that is no member (an edge picked on the
// solid) takes nothing with it, as it does not leave the scene itself.
//
// The objects are found in one walk over the scene and its dependencies read
// backwards, in time linear in the size of the scene. The walk's marks tell
// them: Goes holds until the next walk over the scene begins.
class Deletion {
public:
    explicit Deletion(const Container& scene);
    Deletion(const Deletion&) = delete;
    Deletion& operator=(const Deletion&) = delete;

    bool Goes(const Shape& shape) const { return marks.Met(shape) && goes[marks.PlaceOf(shape)]; }
    // How many members of the scene's lists go.
    int GoingMembers() const { return goingMembers; }

private:
    const WalkMarks marks;
    // By place in the walk: whether the object goes.
    std::vector<char> goes;
    int goingMembers = 0;
};
