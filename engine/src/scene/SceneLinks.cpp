// Links between scene objects, by kind.
#include "scene/SceneLinks.h"

#include <typeinfo>

#include "net/RoundNet.h"
#include "net/SolidNet.h"
#include "scene/Container.h"
#include "scene/WalkMarks.h"
#include "section/CutPiece.h"
#include "section/RoundSection.h"
#include "section/SectionShapes.h"

namespace {

// The entries may be pointers to a derived kind, which are converted to a temporary ShapePtr for
// the call. A visitor that wants to keep an object must therefore copy the pointer, not its
// address.
template <class List>
void VisitAll(const List& list, const std::function<void(const ShapePtr&)>& visit) {
    for (const auto& entry : list) visit(entry);
}

// Passes on the shapes that a button's moves and rotaters refer to. The animators are not shapes
// themselves, so they are looked through here. Null animators are skipped, while null links inside
// them are passed on.
void VisitAnimators(const Button& button, const std::function<void(const ShapePtr&)>& visit) {
    for (const MovePtr& move : button.moves) {
        if (!move) continue;
        visit(move->pointOnLine);
        visit(move->freePoint);
        visit(move->guide);
        // These links come on top of the three that every move has, so a kind of move with links
        // of its own needs a cast here.
        if (auto* round = dynamic_cast<CircleMove*>(move.get())) visit(round->pointOnCircle);
        if (auto* opening = dynamic_cast<NetMove*>(move.get())) visit(opening->net);
        if (auto* opening = dynamic_cast<RoundNetMove*>(move.get())) visit(opening->net);
    }
    for (const RotaterPtr& rotater : button.rotaters) {
        if (!rotater) continue;
        visit(rotater->axis);
        VisitAll(rotater->targets, visit);
    }
}

}  // namespace

// The first branch that matches wins, so a kind derived from another in the chain has to be tested
// before its base. ReleaseLinks repeats the same chain: a new kind or link usually belongs in
// both, or the walks miss it or it is never let go.
void ForEachPart(Shape& shape, const std::function<void(const ShapePtr&)>& visit) {
    // The two kinds most objects are of, told by their exact class before
    // the casts below try every kind in turn.
    const std::type_info& kind = typeid(shape);
    // Such a point has no parents. The comparison is for the exact class, so a class derived from
    // it still goes through the casts.
    if (kind == typeid(PointNormal)) return;
    // A class derived from CLine does not match here and is handled by a cast further down.
    if (kind == typeid(CLine)) {
        auto& line = static_cast<CLine&>(shape);
        visit(line.a);
        visit(line.b);
        return;
    }
    if (auto* p = dynamic_cast<PointOL*>(&shape)) {
        visit(p->line);
    } else if (auto* p = dynamic_cast<PointLL*>(&shape)) {
        visit(p->line1);
        visit(p->line2);
    } else if (auto* p = dynamic_cast<PointLF*>(&shape)) {
        visit(p->line);
        visit(p->face);
    } else if (auto* p = dynamic_cast<PointNP*>(&shape)) {
        for (const PointNP::Pair& pair : p->pairs) visit(pair.point);
    } else if (auto* p = dynamic_cast<PointPNV*>(&shape)) {
        visit(p->base);
        for (const PointPNV::Pair& pair : p->pairs) visit(pair.line);
    } else if (auto* p = dynamic_cast<PointPVV*>(&shape)) {
        visit(p->base);
        visit(p->line1);
        visit(p->line2);
    } else if (auto* p = dynamic_cast<ConPointMore*>(&shape)) {
        VisitAll(p->points, visit);
    } else if (auto* p = dynamic_cast<PointOnCircle*>(&shape)) {
        visit(p->solid);
    } else if (auto* p = dynamic_cast<PointEdgePlane*>(&shape)) {
        visit(p->edge);
        visit(p->plane1);
        visit(p->plane2);
        visit(p->plane3);
    } else if (auto* p = dynamic_cast<NetPoint*>(&shape)) {
        visit(p->net);
        visit(p->vertex);
    } else if (auto* net = dynamic_cast<SolidNet*>(&shape)) {
        visit(net->solid);
        visit(net->base);
    } else if (auto* net = dynamic_cast<RoundNet*>(&shape)) {
        visit(net->round);
    } else if (auto* line = dynamic_cast<CLine*>(&shape)) {
        visit(line->a);
        visit(line->b);
    } else if (auto* face = dynamic_cast<Face*>(&shape)) {
        VisitAll(face->vertices, visit);
        VisitAll(face->edges, visit);
        // The centroid is a member and not a linked shape, so its points have to be visited
        // through it.
        VisitAll(face->centroid.points, visit);
        // The links of a special face are added to the common ones above; a plain face fails both
        // casts and adds nothing.
        if (auto* section = dynamic_cast<SectionFace*>(face)) VisitAll(section->crossings, visit);
        if (auto* section = dynamic_cast<RoundSection*>(face)) {
            visit(section->solid);
            visit(section->plane1);
            visit(section->plane2);
            visit(section->plane3);
        }
    } else if (auto* solid = dynamic_cast<Polyhedron*>(&shape)) {
        VisitAll(solid->vertices, visit);
        VisitAll(solid->edges, visit);
        VisitAll(solid->faces, visit);
        VisitAll(solid->centroid.points, visit);
        // A cut piece also depends on the solid it was cut from and on the plane's three points,
        // so these stay reachable as long as the piece is.
        if (auto* piece = dynamic_cast<CutPiece*>(solid)) {
            visit(piece->source);
            visit(piece->plane1);
            visit(piece->plane2);
            visit(piece->plane3);
            VisitAll(piece->crossings, visit);
        }
    } else if (auto* round = dynamic_cast<RoundSolid*>(&shape)) {
        VisitAll(round->points, visit);
        // Only the spheres of a polyhedron have one.
        if (round->solid) visit(round->solid);
    } else if (auto* axes = dynamic_cast<CCoordinate*>(&shape)) {
        for (const CLinePtr& axis : axes->axis) visit(axis);
    } else if (auto* label = dynamic_cast<Label*>(&shape)) {
        visit(label->anchor);
    }
}

// Goes one level deep: a solid's faces are passed, but not the edges those faces hold. Vertices
// are left out because they can exist outside the object.
void ForEachOwnPart(Shape& shape, const std::function<void(const ShapePtr&)>& visit) {
    if (auto* face = dynamic_cast<Face*>(&shape)) {
        VisitAll(face->edges, visit);
    } else if (auto* solid = dynamic_cast<Polyhedron*>(&shape)) {
        VisitAll(solid->edges, visit);
        VisitAll(solid->faces, visit);
    }
}

// Passes null links too, for instance when a shape has no label, so every visitor must test the
// pointer first.
void ForEachLink(Shape& shape, const std::function<void(const ShapePtr&)>& visit) {
    ForEachPart(shape, visit);
    visit(shape.label);
    visit(shape.pickedPart);
    // Placed after the label and the picked part, which every shape has; nothing below applies to
    // this kind.
    if (typeid(shape) == typeid(PointNormal)) return;
    if (auto* line = dynamic_cast<CLine*>(&shape)) {
        // An edge is not computed from its faces, so these links are absent from ForEachPart. They
        // lead back to objects that may hold the edge, and such a ring of shared pointers does not
        // free itself.
        visit(line->face1);
        visit(line->face2);
    } else if (auto* button = dynamic_cast<Button*>(&shape)) {
        VisitAll(button->shapes, visit);
        VisitAnimators(*button, visit);
    }
}

namespace {

// Meets, once each, every object the scene reaches (through its current
// point too unless `withCurrentPoint` is false), marking each with `marks`,
// and hands each to `met`.
template <class Met>
void WalkReachable(const Container& scene, bool withCurrentPoint, const WalkMarks& marks,
                   Met met) {
    // Raw pointers suffice because the walk changes no link, so what the scene reaches stays alive
    // meanwhile. An explicit stack also keeps long chains of dependent objects from deepening the
    // call stack.
    std::vector<Shape*> pending;
    // The number of objects met so far, which is also the place of the next one: the first is
    // marked with 0, the second with 1.
    std::size_t count = 0;
    const std::function<void(const ShapePtr&)> visit = [&](const ShapePtr& shape) {
        // Meet refuses an object that is already marked. This ends the walk on rings such as edge
        // and face, and keeps an object that is in both a scene list and a selection list from
        // being handed over twice.
        if (!shape || !marks.Meet(*shape, count)) return;
        ++count;
        met(shape);
        pending.push_back(shape.get());
    };
    // The roots of the walk. A new list of shapes in the scene has to be added here, or
    // ReleaseUnreachable would undo the links of objects held by that list alone.
    visit(scene.coordinateFrame);
    if (withCurrentPoint) visit(scene.currentPoint);
    VisitAll(scene.allShapes, visit);
    VisitAll(scene.others, visit);
    VisitAll(scene.points, visit);
    VisitAll(scene.lines, visit);
    VisitAll(scene.faces, visit);
    VisitAll(scene.polyhedra, visit);
    VisitAll(scene.rounds, visit);
    VisitAll(scene.selectedOthers, visit);
    VisitAll(scene.selectedPoints, visit);
    VisitAll(scene.selectedLines, visit);
    VisitAll(scene.selectedFaces, visit);
    VisitAll(scene.selectedPolyhedra, visit);
    VisitAll(scene.selectedRounds, visit);
    VisitAll(scene.hideButtons, visit);
    VisitAll(scene.motionButtons, visit);
    VisitAll(scene.rotationButtons, visit);
    while (!pending.empty()) {
        // Taken off the stack before its links are followed, because `visit` pushes onto the same
        // stack. For a segment with two unmet ends a and b, b is pushed last and so is expanded
        // first.
        Shape* shape = pending.back();
        pending.pop_back();
        ForEachLink(*shape, visit);
    }
}

std::vector<ShapePtr> ReachableFrom(const Container& scene, bool withCurrentPoint) {
    std::vector<ShapePtr> reached;
    // Each walk gets fresh marks, so objects met in an earlier walk are collected again. The
    // result holds shared pointers and keeps its objects alive even after the scene lets go of
    // them.
    WalkReachable(scene, withCurrentPoint, WalkMarks(),
                  [&reached](const ShapePtr& shape) { reached.push_back(shape); });
    return reached;
}

}  // namespace

std::vector<ShapePtr> ReachableShapes(const Container& scene) { return ReachableFrom(scene, true); }

std::vector<ShapePtr> WrittenShapes(const Container& scene) { return ReachableFrom(scene, false); }

// The caller must hold an owner of the shape. In a ring the shape may be kept alive only through
// its own links, and resetting one could otherwise destroy it in the middle of this function.
void ReleaseLinks(Shape& shape) {
    shape.label.reset();
    shape.pickedPart.reset();
    if (auto* p = dynamic_cast<PointOL*>(&shape)) {
        p->line.reset();
    } else if (auto* p = dynamic_cast<PointLL*>(&shape)) {
        p->line1.reset();
        p->line2.reset();
    } else if (auto* p = dynamic_cast<PointLF*>(&shape)) {
        p->line.reset();
        p->face.reset();
    } else if (auto* p = dynamic_cast<PointNP*>(&shape)) {
        p->pairs.clear();
    } else if (auto* p = dynamic_cast<PointPNV*>(&shape)) {
        p->base.reset();
        p->pairs.clear();
    } else if (auto* p = dynamic_cast<PointPVV*>(&shape)) {
        p->base.reset();
        p->line1.reset();
        p->line2.reset();
    } else if (auto* p = dynamic_cast<ConPointMore*>(&shape)) {
        p->points.clear();
    } else if (auto* p = dynamic_cast<PointOnCircle*>(&shape)) {
        p->solid.reset();
    } else if (auto* p = dynamic_cast<PointEdgePlane*>(&shape)) {
        p->edge.reset();
        p->plane1.reset();
        p->plane2.reset();
        p->plane3.reset();
    } else if (auto* p = dynamic_cast<NetPoint*>(&shape)) {
        p->net.reset();
        p->vertex.reset();
    } else if (auto* net = dynamic_cast<SolidNet*>(&shape)) {
        net->solid.reset();
        net->base.reset();
    } else if (auto* net = dynamic_cast<RoundNet*>(&shape)) {
        net->round.reset();
        // The curves are dropped as well, although ForEachPart does not pass them.
        net->curves.clear();
    } else if (auto* line = dynamic_cast<CLine*>(&shape)) {
        line->a.reset();
        line->b.reset();
        line->face1.reset();
        line->face2.reset();
    } else if (auto* face = dynamic_cast<Face*>(&shape)) {
        face->vertices.clear();
        face->edges.clear();
        face->centroid.points.clear();
        // The special kinds are handled inside the branch of their base, so the common links and
        // their own are both released.
        if (auto* section = dynamic_cast<SectionFace*>(face)) section->crossings.clear();
        if (auto* section = dynamic_cast<RoundSection*>(face)) {
            section->solid.reset();
            section->plane1.reset();
            section->plane2.reset();
            section->plane3.reset();
            section->curves.clear();
        }
    } else if (auto* solid = dynamic_cast<Polyhedron*>(&shape)) {
        solid->vertices.clear();
        solid->edges.clear();
        solid->faces.clear();
        solid->centroid.points.clear();
        if (auto* piece = dynamic_cast<CutPiece*>(solid)) {
            piece->source.reset();
            piece->plane1.reset();
            piece->plane2.reset();
            piece->plane3.reset();
            piece->crossings.clear();
        }
    } else if (auto* round = dynamic_cast<RoundSolid*>(&shape)) {
        round->points.clear();
        round->solid.reset();
        round->curves.clear();
    } else if (auto* axes = dynamic_cast<CCoordinate*>(&shape)) {
        for (CLinePtr& axis : axes->axis) axis.reset();
    } else if (auto* label = dynamic_cast<Label*>(&shape)) {
        label->anchor.reset();
    } else if (auto* button = dynamic_cast<Button*>(&shape)) {
        button->shapes.clear();
        // The animators are dropped whole instead of link by link, and the button gives up the
        // shapes they refer to along with them.
        button->moves.clear();
        button->rotaters.clear();
    }
}

// Has to run after the objects have left the scene's lists, since anything still listed counts as
// reachable. Suppose a face was deleted but its vertices are still in the scene: the face and the
// edges held by it alone are released, while the vertices are marked in `still` and keep their
// links.
void ReleaseUnreachable(const std::vector<ShapePtr>& left, const Container& scene) {
    const WalkMarks still;
    // Only the marks are wanted here, so nothing is done with the objects met.
    WalkReachable(scene, true, still, [](const ShapePtr&) {});
    // Everything the scene no longer reaches, held here until all their
    // links are undone.
    const WalkMarks unreached;
    std::vector<ShapePtr> gone;
    const std::function<void(const ShapePtr&)> visit = [&](const ShapePtr& shape) {
        // Met only asks, while Meet also marks. An object the scene still reaches is neither
        // collected nor followed further, and the others are collected once.
        if (shape && !still.Met(*shape) && unreached.Meet(*shape, gone.size()))
            gone.push_back(shape);
    };
    for (const ShapePtr& shape : left) visit(shape);
    // `gone` grows while this loop runs, so it goes by index: push_back may move the storage and
    // would invalidate iterators. The loop ends when the last object collected adds no new one.
    for (std::size_t next = 0; next < gone.size(); ++next) ForEachLink(*gone[next], visit);
    // Begins only when the collection is complete; releasing earlier would cut links that still
    // lead to uncollected objects.
    for (const ShapePtr& shape : gone) ReleaseLinks(*shape);
}

// Undoes the links first and empties the lists second. The objects can be freed when `owners` goes
// out of scope at the end, unless something outside the scene still holds them.
void ReleaseScene(Container& scene) {
    // The owners keep every object alive until all links are undone.
    const std::vector<ShapePtr> owners = ReachableShapes(scene);
    for (const ShapePtr& shape : owners) ReleaseLinks(*shape);
    scene.coordinateFrame.reset();
    scene.currentPoint.reset();
    scene.allShapes.clear();
    scene.others.clear();
    scene.points.clear();
    scene.lines.clear();
    scene.faces.clear();
    scene.polyhedra.clear();
    scene.rounds.clear();
    scene.selectedOthers.clear();
    scene.selectedPoints.clear();
    scene.selectedLines.clear();
    scene.selectedFaces.clear();
    scene.selectedPolyhedra.clear();
    scene.selectedRounds.clear();
    scene.hideButtons.clear();
    scene.motionButtons.clear();
    scene.rotationButtons.clear();
}
