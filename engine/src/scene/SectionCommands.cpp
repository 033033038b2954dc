// Sections and cuts of a solid by the plane through three selected points.
#include <boost/make_shared.hpp>
#include <iterator>
#include <vector>

#include "scene/Container.h"
#include "section/CutPiece.h"
#include "section/CuttingPlane.h"
#include "section/RoundSection.h"
#include "section/SectionShapes.h"

namespace {

// The solid and the three points the commands take, or an empty solid when
// the selection does not hold exactly one solid and three points off one line.
struct CutInput {
    // Null marks a refused selection; the points may be filled in even then, so this is the member
    // to test.
    PolyhedronPtr solid;
    PointPtr points[3];
};

CutInput ReadSelection(const Container& scene) {
    CutInput input;
    if (scene.selectedPolyhedra.size() != 1 || scene.selectedPoints.size() < 3) return input;
    auto point = scene.selectedPoints.begin();
    // Takes the first three points in selection order and ignores further ones. The size test
    // above guarantees that the iterator has three to give.
    for (PointPtr& p : input.points) p = *point++;
    if (!scene.selectedPolyhedra.front() ||
        !CuttingPlane(input.points[0], input.points[1], input.points[2]).Valid())
        return input;
    // Set last, so a solid in the result means that the plane is valid too.
    input.solid = scene.selectedPolyhedra.front();
    return input;
}

// A crossing point for every edge of the solid, in the solid's edge order.
std::vector<PointEdgePlanePtr> MakeCrossings(const CutInput& input) {
    std::vector<PointEdgePlanePtr> crossings;
    // Each edge gets a crossing, including those the plane does not meet: a cube gives 12. The
    // plane's points are shared with the selection, not copied.
    for (const CLinePtr& edge : input.solid->edges) {
        auto crossing = boost::make_shared<PointEdgePlane>();
        crossing->edge = edge;
        crossing->plane1 = input.points[0];
        crossing->plane2 = input.points[1];
        crossing->plane3 = input.points[2];
        crossings.push_back(crossing);
    }
    return crossings;
}

const Refusal sectionSelection{
    "section.selection",
    "截面：请选择一个多面体或旋转体，再依次选择平面上的三个点（不在同一条直线上）"};
const Refusal pointsOnALine{"section.points.collinear",
                            "所选的三个点在同一条直线上（或有点没有确定的位置），不能确定平面"};
const Refusal planeMisses{"section.plane.misses",
                          "这个平面与所选的立体不相交（或只相切），没有截面"};
const Refusal cutSelection{
    "cut.selection", "切割：请选择一个多面体，再依次选择平面上的三个点（不在同一条直线上）"};
const Refusal cutRound{"cut.round", "切割：旋转体不能切割，只能切割多面体"};
const Refusal cutMisses{"cut.plane.misses",
                        "这个平面没有穿过所选的多面体，切不成两块"};

}  // namespace

// Relies on ConstructSection having checked for exactly one round solid and at least three points;
// front() and the iterator steps below are not guarded again.
bool Container::ConstructRoundSection() {
    auto section = boost::make_shared<RoundSection>();
    section->solid = selectedRounds.front();
    auto point = selectedPoints.begin();
    section->plane1 = *point++;
    section->plane2 = *point++;
    section->plane3 = *point;
    // Tested before Refit, so that points on one line get their own message and are not reported
    // as a plane that misses the solid.
    if (!CuttingPlane(section->plane1, section->plane2, section->plane3).Valid()) {
        lastRefusal = pointsOnALine;
        return false;
    }
    if (!section->Refit()) {
        lastRefusal = planeMisses;
        return false;
    }
    if (!AcceptDepth(*section)) return false;
    lastRefusal = Refusal{};
    AddFace(section, Novelty::JustMade);
    return true;
}

int Container::ConstructSection() {
    // Adding the two counts accepts one polyhedron or one round solid, but refuses one of each,
    // which gives 2.
    const bool oneSolid = selectedPolyhedra.size() + selectedRounds.size() == 1;
    if (!oneSolid || selectedPoints.size() < 3) {
        lastRefusal = sectionSelection;
        return 0;
    }
    if (!selectedRounds.empty()) return ConstructRoundSection() ? 1 : 0;
    const CutInput input = ReadSelection(*this);
    // The counts have passed already, so an empty solid here points to the three points and not to
    // their number.
    if (!input.solid) {
        lastRefusal = pointsOnALine;
        return 0;
    }
    const std::vector<PointEdgePlanePtr> crossings = MakeCrossings(input);
    auto section = boost::make_shared<SectionFace>();
    section->crossings.assign(crossings.begin(), crossings.end());
    // A plane that misses the solid, or only touches it, makes no section.
    if (!section->Refit()) {
        lastRefusal = planeMisses;
        return 0;
    }
    lastRefusal = Refusal{};
    // Added only after Refit has succeeded, so a refusal leaves no stray points in the scene. The
    // crossings go in before the face that is built on them.
    for (const PointEdgePlanePtr& crossing : crossings) AddPoint(crossing, Novelty::JustMade);
    AddFace(section, Novelty::JustMade);
    return 1;
}

int Container::CutSolid() {
    // Comes before the general test so that a lone round solid gets the specific message. With a
    // polyhedron selected as well, this test is passed and the counts below decide.
    if (!selectedRounds.empty() && selectedPolyhedra.empty()) {
        lastRefusal = cutRound;
        return 0;
    }
    if (selectedPolyhedra.size() != 1 || selectedPoints.size() < 3) {
        lastRefusal = cutSelection;
        return 0;
    }
    const CutInput input = ReadSelection(*this);
    if (!input.solid) {
        lastRefusal = pointsOnALine;
        return 0;
    }
    // Both pieces share one set of crossings. Unlike in ConstructSection, these are not added to
    // the scene as points; the pieces hold them.
    const std::vector<PointEdgePlanePtr> crossings = MakeCrossings(input);
    CutPiecePtr pieces[2];
    for (int i = 0; i < 2; ++i) {
        pieces[i] = boost::make_shared<CutPiece>();
        CutPiece& piece = *pieces[i];
        piece.source = input.solid;
        piece.plane1 = input.points[0];
        piece.plane2 = input.points[1];
        piece.plane3 = input.points[2];
        piece.crossings.assign(crossings.begin(), crossings.end());
        // The first piece takes side 1 and the second side -1 of the same plane.
        piece.side = i == 0 ? 1 : -1;
        piece.Refit();
        // Only a plane through the solid leaves something on both sides.
        if (piece.faces.empty()) {
            lastRefusal = cutMisses;
            // Nothing has been added or hidden yet, so a piece that was already built is just
            // dropped.
            return 0;
        }
    }
    lastRefusal = Refusal{};
    // The solid is hidden and not removed, because both pieces keep it as their source.
    input.solid->SetVisible(0);
    for (const CutPiecePtr& piece : pieces) AddPolyhedron(piece, Novelty::JustMade);
    return 1;
}
