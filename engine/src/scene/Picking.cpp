// Picking and the selection: the left click, clearing and selecting everything.
#include <boost/pointer_cast.hpp>

#include "scene/Container.h"
#include "scene/ListMembership.h"

namespace {

// Deselects the first member of `list` under p; true when one was found.
template <class T>
bool DeselectFirstHit(std::list<T>& list, Point3D& p, int selectionType) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        // Every nonzero answer counts, whichever part was hit, so clicking a vertex or edge of a
        // selected solid deselects the whole solid.
        if ((*it)->HitTest(p, selectionType) != 0) {
            (*it)->SetSelected(false);
            // Erasing invalidates the iterator, so the function has to return here and not advance
            // the loop. It also limits one click to one deselected object.
            list.erase(it);
            return true;
        }
    }
    return false;
}

// Appends without looking for duplicates, so the target list must be empty or share no member with
// `from`. SelectAll meets this by calling ClearSelected first.
template <class T>
void SelectEvery(const std::list<T>& from, std::list<T>& into) {
    for (const T& shape : from) {
        shape->SetSelected(true);
        into.push_back(shape);
    }
}

// Touches the flags only; the list keeps its members until the caller clears it.
template <class T>
void DeselectEvery(const std::list<T>& list) {
    for (const T& shape : list) shape->SetSelected(false);
}

}  // namespace

// The || chain stops at the first list with a hit. When a selected point lies on a selected
// segment, the point alone is deselected and the segment stays selected for the next click.
int Container::DeselectAt(Point3D& p) {
    // A click on a selected object deselects it and does nothing else.
    const bool hit = DeselectFirstHit(selectedPoints, p, selectionType) ||
                     DeselectFirstHit(selectedLines, p, selectionType) ||
                     DeselectFirstHit(selectedFaces, p, selectionType) ||
                     DeselectFirstHit(selectedPolyhedra, p, selectionType) ||
                     DeselectFirstHit(selectedRounds, p, selectionType) ||
                     DeselectFirstHit(selectedOthers, p, selectionType);
    return hit ? 1 : 0;
}

// Takes a point that was reached as a part of another object and returns 1, the code OnClick gives
// for a point, so callers can return the result directly.
int Container::PickPoint(const PointPtr& point) {
    MakeCurrent(point);
    selectedPoints.push_back(point);
    return 1;
}

// Returns 1 for a point or a deselection, 2 for a segment, 3 for a face and 4 for a solid or other
// object. Small objects are tried before large ones, so a point stays pickable where a face or
// solid covers the same place. A result of 0 means that no pick ended the scan; parts may still
// have been added on the way.
int Container::OnClick(Point3D& p) {
    if (DeselectAt(p)) return 1;

    // The first point in list order that is hit wins; later points under the same click are not
    // tested.
    for (const PointPtr& point : points) {
        if (point->HitTest(p, selectionType) == 0) continue;
        MakeCurrent(point);
        if (!Contains(selectedPoints, point)) selectedPoints.push_back(point);
        return 1;
    }

    for (const CLinePtr& line : lines) {
        const int hit = line->HitTest(p, selectionType);
        // 1 means an end of the segment was hit and 2 the segment itself. If the picked part is no
        // Point, the cast gives null and the scan moves to the next segment.
        if (hit == 1) {
            if (PointPtr end = boost::dynamic_pointer_cast<Point>(line->pickedPart)) {
                return PickPoint(end);
            }
        } else if (hit == 2) {
            if (!Contains(selectedLines, line)) selectedLines.push_back(line);
            return 2;
        }
    }

    // From here on every compound object whose part is hit contributes that
    // part, and the scan goes on until a whole object is picked.
    for (const FacePtr& face : faces) {
        const int hit = face->HitTest(p, selectionType);
        if (hit == 1) {
            if (PointPtr vertex = boost::dynamic_pointer_cast<Point>(face->pickedPart)) {
                return PickPoint(vertex);
            }
        } else if (hit == 2) {
            if (CLinePtr edge = boost::dynamic_pointer_cast<CLine>(face->pickedPart)) {
                // No return here: the edge is kept and the scan continues, so a later face or
                // solid that is hit whole still decides the return value.
                selectedLines.push_back(edge);
            }
        } else if (hit == 3) {
            if (!Contains(selectedFaces, face)) selectedFaces.push_back(face);
            return 3;
        }
    }

    for (const PolyhedronPtr& polyhedron : polyhedra) {
        const int hit = polyhedron->HitTest(p, selectionType);
        // A reference to the member, read after HitTest, so the branches below work with the part
        // that this click left there.
        const ShapePtr& part = polyhedron->pickedPart;
        if (hit == 1) {
            if (PointPtr vertex = boost::dynamic_pointer_cast<Point>(part))
                return PickPoint(vertex);
        } else if (hit == 2) {
            if (CLinePtr edge = boost::dynamic_pointer_cast<CLine>(part))
                selectedLines.push_back(edge);
        } else if (hit == 3) {
            // A polyhedron answers 3 for one of its faces and 4 for itself. Only 4 ends the scan,
            // so the face joins the selection and the next polyhedron is tried.
            if (FacePtr face = boost::dynamic_pointer_cast<Face>(part))
                selectedFaces.push_back(face);
        } else if (hit == 4) {
            if (!Contains(selectedPolyhedra, polyhedron)) selectedPolyhedra.push_back(polyhedron);
            return 4;
        }
    }

    for (const RoundSolidPtr& round : rounds) {
        // Round solids offer no parts to pick here; every answer other than 4 is passed over.
        if (round->HitTest(p, selectionType) != 4) continue;
        if (!Contains(selectedRounds, round)) selectedRounds.push_back(round);
        return 4;
    }

    for (const ShapePtr& other : others) {
        const int hit = other->HitTest(p, selectionType);
        const ShapePtr& part = other->pickedPart;
        if (hit == 1) {
            // A button answers 1 without a part: it has switched itself and
            // the scan goes on.
            if (PointPtr point = boost::dynamic_pointer_cast<Point>(part)) return PickPoint(point);
        } else if (hit == 2) {
            if (CLinePtr segment = boost::dynamic_pointer_cast<CLine>(part)) {
                selectedLines.push_back(segment);
            }
        } else if (hit == 3) {
            if (FacePtr face = boost::dynamic_pointer_cast<Face>(part))
                selectedFaces.push_back(face);
        } else if (hit == 4) {
            if (!Contains(selectedOthers, other)) selectedOthers.push_back(other);
            return 4;
        }
    }
    return 0;
}

// The flags are reset before the lists are emptied, because the lists are what leads to the
// selected shapes. In the opposite order the shapes would stay flagged as selected.
void Container::ClearSelected() {
    DeselectEvery(selectedOthers);
    DeselectEvery(selectedPolyhedra);
    DeselectEvery(selectedRounds);
    DeselectEvery(selectedFaces);
    DeselectEvery(selectedLines);
    DeselectEvery(selectedPoints);
    selectedPoints.clear();
    selectedLines.clear();
    selectedFaces.clear();
    selectedPolyhedra.clear();
    selectedRounds.clear();
    selectedOthers.clear();
}

void Container::SelectAll() {
    ClearSelected();
    // Hidden objects are selected too.
    for (const PointPtr& point : points) {
        // Called for every point in list order, so the last call is for the last point of the
        // scene.
        MakeCurrent(point);
        point->SetSelected(true);
        selectedPoints.push_back(point);
    }
    SelectEvery(lines, selectedLines);
    SelectEvery(faces, selectedFaces);
    SelectEvery(polyhedra, selectedPolyhedra);
    SelectEvery(rounds, selectedRounds);
    SelectEvery(others, selectedOthers);
}

// The value is handed unchanged to each HitTest of later clicks; what is already selected stays as
// it is.
void Container::SetSelType(int type) { selectionType = type; }
