// Sections and cuts of a solid by the plane through three selected points.
#include <boost/make_shared.hpp>
#include <iterator>
#include <vector>

#include "scene/Container.h"
#include "section/CutPiece.h"
#include "section/CuttingPlane.h"
#include "section/SectionShapes.h"

namespace {

// The solid and the three points the commands take, or an empty solid when
// the selection does not hold exactly one solid and three points off one line.
struct CutInput {
    PolyhedronPtr solid;
    PointPtr points[3];
};

CutInput ReadSelection(const Container& scene) {
    CutInput input;
    if (scene.selectedPolyhedra.size() != 1 || scene.selectedPoints.size() < 3) return input;
    auto point = scene.selectedPoints.begin();
    for (PointPtr& p : input.points) p = *point++;
    if (!scene.selectedPolyhedra.front() ||
        !CuttingPlane(input.points[0], input.points[1], input.points[2]).Valid())
        return input;
    input.solid = scene.selectedPolyhedra.front();
    return input;
}

// A crossing point for every edge of the solid, in the solid's edge order.
std::vector<PointEdgePlanePtr> MakeCrossings(const CutInput& input) {
    std::vector<PointEdgePlanePtr> crossings;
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

}  // namespace

int Container::ConstructSection() {
    const CutInput input = ReadSelection(*this);
    if (!input.solid) return 0;
    const std::vector<PointEdgePlanePtr> crossings = MakeCrossings(input);
    auto section = boost::make_shared<SectionFace>();
    section->crossings.assign(crossings.begin(), crossings.end());
    // A plane that misses the solid, or only touches it, makes no section.
    if (!section->Refit()) return 0;
    for (const PointEdgePlanePtr& crossing : crossings) AddPoint(crossing, Novelty::JustMade);
    AddFace(section, Novelty::JustMade);
    return 1;
}

int Container::CutSolid() {
    const CutInput input = ReadSelection(*this);
    if (!input.solid) return 0;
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
        piece.side = i == 0 ? 1 : -1;
        piece.Refit();
        // Only a plane through the solid leaves something on both sides.
        if (piece.faces.empty()) return 0;
    }
    input.solid->SetVisible(0);
    for (const CutPiecePtr& piece : pieces) AddPolyhedron(piece, Novelty::JustMade);
    return 1;
}
