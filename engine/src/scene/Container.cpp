// The scene container: adding objects and the per-frame passes.
#include "scene/Container.h"

#include <atomic>
#include <cstdint>
#include <vector>

#include "net/RoundNet.h"
#include "scene/ListMembership.h"
#include "scene/OccluderIndex.h"
#include "scene/TickingKinds.h"
#include "scene/WorkerThreads.h"
#include "section/RoundSection.h"

namespace {

// f(section) for every section of a round solid among the faces. Each holds
// its solid, so a process without round solids has none to look for.
template <class F>
void ForEachRoundSection(const std::list<FacePtr>& faces, F f) {
    if (RoundSolid::living == 0) return;
    for (const auto& face : faces)
        if (auto* section = dynamic_cast<RoundSection*>(face.get())) f(*section);
}

// Every member of `occluders`, one after the other, hides the edges of `shape`.
template <class List>
void OccludeByAll(Shape& shape, const List& occluders) {
    for (const auto& occluder : occluders) {
        if (occluder.get() != &shape) shape.OccludeBy(*occluder);
    }
}

// The number of the last pass over the segments on several threads; one
// count for every such pass, so no two passes share a number.
std::atomic<std::uint64_t> lastThreadedPass{0};

template <class List>
void DrawAll(const List& list, DC& dc, int selectionColour) {
    for (const auto& shape : list) shape->Draw(dc, selectionColour);
}

// Buttons sit at fixed window pixels: they belong to the window, not to the
// figure, and would not follow the larger unit of a still picture.
// Draws every shape of `list` but the buttons and `leftOut` (which may be null).
void DrawAllBut(const std::list<ShapePtr>& list, const Shape* leftOut, DC& dc,
                int selectionColour) {
    for (const auto& shape : list)
        if (shape.get() != leftOut && !boost::dynamic_pointer_cast<Button>(shape))
            shape->Draw(dc, selectionColour);
}

// Works out and keeps the position of both ends of every edge in `edges`.
void KeepEnds(const std::list<CLinePtr>& edges) {
    for (const CLinePtr& edge : edges) {
        if (!edge) continue;
        if (edge->a) edge->a->GetPosition();
        if (edge->b) edge->b->GetPosition();
    }
}

// Kept positions stay read-only until the end of the scope, also when the
// work throws.
struct FrozenPositions {
    FrozenPositions() { FreezeKeptPositions(true); }
    ~FrozenPositions() { FreezeKeptPositions(false); }
    FrozenPositions(const FrozenPositions&) = delete;
    FrozenPositions& operator=(const FrozenPositions&) = delete;
};

}  // namespace

void Container::KeepSegmentPassPositions() {
    KeepEnds(lines);
    for (const auto& face : faces)
        if (face) KeepEnds(face->edges);
    for (const auto& polyhedron : polyhedra)
        if (polyhedron) KeepEnds(polyhedron->edges);
}

template <class Work>
void Container::ForEachSegment(const Work& work) {
    if (WorkerThreads() <= 1) {
        for (const auto& line : lines) work(*line);
        return;
    }
    const std::uint64_t pass = ++lastThreadedPass;
    std::vector<CLine*> segments;
    segments.reserve(lines.size());
    for (const auto& line : lines) segments.push_back(line.get());
    // The threads read positions only: each is worked out here first, once.
    KeepSegmentPassPositions();
    const FrozenPositions frozen;
    ForEachRange(segments.size(), [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            CLine& line = *segments[i];
            // A segment listed twice is taken by one thread: the second time
            // would change nothing, and two threads must not work on it at once.
            if (line.threadedPass.exchange(pass, std::memory_order_relaxed) != pass) work(line);
        }
    });
}

void Container::UpdateAll() {
    for (const auto& s : polyhedra) s->Update();
    for (const auto& s : rounds) s->Update();
    for (const auto& s : faces) s->Update();
    for (const auto& s : lines) s->Update();
    for (const auto& s : others) s->Update();
}

void Container::ComputePlanes() {
    for (const auto& s : polyhedra) s->ComputePlane();
    for (const auto& s : faces) s->ComputePlane();
    for (const auto& s : lines) s->ComputePlane();
    for (const auto& s : others) s->ComputePlane();
    // Last: a round solid keeps the body its points give, and a point where a
    // segment meets a face moves with the face's plane, worked out above.
    for (const auto& s : rounds) s->ComputePlane();
    // Sections of round solids follow the same positions as their solids.
    ForEachRoundSection(faces, [](RoundSection& section) { section.Refit(); });
}

void Container::ResetHiddenParts() {
    for (const auto& s : polyhedra) s->ResetHidden();
    for (const auto& s : rounds) s->ResetHidden();
    for (const auto& s : faces) s->ResetHidden();
    // A segment's reset touches only the segment.
    ForEachSegment([](CLine& line) { line.ResetHidden(); });
    for (const auto& s : others) s->ResetHidden();
}

void Container::HideSegments(const OccluderIndex& occluders) {
    // Each segment is hidden on its own: occluders only read their planes and
    // positions, and a segment's hidden ranges come out the same union in any
    // order, so the threads' result is the single thread's exactly.
    ForEachSegment([&](CLine& line) { occluders.OccludeLine(line); });
}

void Container::HideRoundCurves(const OccluderIndex& occluders) {
    for (const auto& round : rounds)
        round->HideCurves(occluders.Overlapping(round->boundsMin, round->boundsMax));
    if (RoundNet::living == 0) return;
    for (const auto& other : others)
        if (auto* net = dynamic_cast<RoundNet*>(other.get()))
            net->HideCurves(occluders.Overlapping(net->boundsMin, net->boundsMax));
}

int Container::RemoveHiddenLines() {
    // Faces, solids and round solids are the only occluders; a shape is never
    // its own occluder, except a round solid, whose far side hides its own curves.
    // Segments are by far the most numerous, so they meet only the occluders
    // whose boxes can overlap theirs; so do the round solids' curves.
    const OccluderIndex occluders(faces, polyhedra, rounds);
    if (!lines.empty()) HideSegments(occluders);
    for (const auto& face : faces) {
        OccludeByAll(*face, faces);
        OccludeByAll(*face, polyhedra);
        OccludeByAll(*face, rounds);
    }
    for (const auto& polyhedron : polyhedra) {
        OccludeByAll(*polyhedron, faces);
        OccludeByAll(*polyhedron, polyhedra);
        OccludeByAll(*polyhedron, rounds);
    }
    for (const auto& other : others) {
        OccludeByAll(*other, faces);
        OccludeByAll(*other, polyhedra);
        OccludeByAll(*other, rounds);
    }
    if (!rounds.empty() || RoundNet::living > 0) HideRoundCurves(occluders);
    ForEachRoundSection(faces, [&](RoundSection& section) {
        section.HideCurves(occluders.Overlapping(section.boundsMin, section.boundsMax));
    });
    return 1;
}

void Container::DrawScene(DC& dc, int colour) {
    DrawAll(allShapes, dc, highlightColour);
    // The frame calls the next two passes again after this one, so the
    // selection is drawn twice (landing on top of everything) and every
    // running animator advances two steps per frame.
    DrawShapes(dc, colour);
    StepAnimations(dc, colour);
}

void Container::DrawStill(DC& dc, bool withAxes) {
    const Shape* leftOut = withAxes ? nullptr : coordinateFrame.get();
    DrawAllBut(allShapes, leftOut, dc, highlightColour);
    DrawAllBut(selectedOthers, leftOut, dc, highlightColour);
    DrawAll(selectedPolyhedra, dc, highlightColour);
    DrawAll(selectedRounds, dc, highlightColour);
    DrawAll(selectedFaces, dc, highlightColour);
    DrawAll(selectedLines, dc, highlightColour);
    DrawAll(selectedPoints, dc, highlightColour);
}

void Container::DrawShapes(DC& dc, int) {
    DrawAll(selectedOthers, dc, highlightColour);
    DrawAll(selectedPolyhedra, dc, highlightColour);
    DrawAll(selectedRounds, dc, highlightColour);
    DrawAll(selectedFaces, dc, highlightColour);
    DrawAll(selectedLines, dc, highlightColour);
    DrawAll(selectedPoints, dc, highlightColour);
}

void Container::StepAnimations(DC&, int) {
    for (const auto& button : motionButtons) button->FrameStep();
    for (const auto& button : rotationButtons) button->FrameStep();
}

void Container::UpdateShapes() {
    // Calling the base's Tick, which does nothing, on every object of a large
    // scene would cost a memory access per object and change nothing.
    if (!someShapeMayTick) return;
    for (const auto& s : allShapes) s->Tick();
}

bool Container::AnyAnimationRunning() const {
    for (const auto& button : motionButtons)
        if (button && button->on && !button->moves.empty()) return true;
    for (const auto& button : rotationButtons)
        if (button && button->on && !button->rotaters.empty()) return true;
    return false;
}

bool Container::AnySelected() {
    return !selectedPoints.empty() || !selectedLines.empty() || !selectedFaces.empty() ||
           !selectedPolyhedra.empty() || !selectedRounds.empty() || !selectedOthers.empty();
}

void Container::AddToAll(const ShapePtr& shape) { AddToAll(shape, Novelty::MayBeListed); }

void Container::AddToAll(const ShapePtr& shape, Novelty novelty) {
    if (Contains(allShapes, shape, novelty)) return;
    allShapes.push_back(shape);
    if (!someShapeMayTick && shape && MayTick(*shape)) someShapeMayTick = true;
}

void Container::AddOther(const ShapePtr& shape) {
    if (Contains(others, shape)) return;
    others.push_back(shape);
    AddToAll(shape);
}

void Container::AddPoint(const PointPtr& point) { AddPoint(point, Novelty::MayBeListed); }

void Container::AddPoint(const PointPtr& point, Novelty novelty) {
    if (Contains(points, point, novelty)) return;
    points.push_back(point);
    selectedPoints.push_back(point);
    AddToAll(point, novelty);
    point->SetSelected(true);
    MakeCurrent(point);
}

void Container::AddLine(const CLinePtr& line) { AddLine(line, Novelty::MayBeListed); }

void Container::AddLine(const CLinePtr& line, Novelty novelty) {
    if (Contains(lines, line, novelty)) return;
    lines.push_back(line);
    selectedLines.push_back(line);
    line->SetSelected(true);
    AddToAll(line, novelty);
}

void Container::AddFace(const FacePtr& face) { AddFace(face, Novelty::MayBeListed); }

void Container::AddFace(const FacePtr& face, Novelty novelty) {
    if (Contains(faces, face, novelty)) return;
    faces.push_back(face);
    selectedFaces.push_back(face);
    face->SetSelected(true);
    AddToAll(face, novelty);
}

void Container::AddPolyhedron(const PolyhedronPtr& polyhedron) {
    AddPolyhedron(polyhedron, Novelty::MayBeListed);
}

void Container::AddPolyhedron(const PolyhedronPtr& polyhedron, Novelty novelty) {
    if (Contains(polyhedra, polyhedron, novelty)) return;
    polyhedra.push_back(polyhedron);
    selectedPolyhedra.push_back(polyhedron);
    polyhedron->SetSelected(true);
    AddToAll(polyhedron, novelty);
}

void Container::AddRound(const RoundSolidPtr& round) { AddRound(round, Novelty::MayBeListed); }

void Container::AddRound(const RoundSolidPtr& round, Novelty novelty) {
    if (Contains(rounds, round, novelty)) return;
    rounds.push_back(round);
    selectedRounds.push_back(round);
    round->SetSelected(true);
    AddToAll(round, novelty);
}

void Container::SetAxes(const CCoordinatePtr& axes) {
    coordinateFrame = axes;
    AddOther(axes);
}
