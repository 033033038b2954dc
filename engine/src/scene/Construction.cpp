// Construction commands: new points, segments, faces and solids built from the
// selection, and the free point made at the 3-D cursor.
#include <boost/pointer_cast.hpp>
#include <cmath>
#include <iterator>

#include "GameApi.h"
#include "scene/Container.h"
#include "scene/DependencyDepth.h"
#include "view/ViewState.h"

namespace {

// A label reading `text`, anchored at `point`.
LabelPtr MakeLabel(const PointPtr& point, const char* text) {
    LabelPtr label(new Label);
    // The caller stores this label in the point's own `label`, so point and label hold each other;
    // neither is freed until that link is undone, as ReleaseUnreachable does after a deletion.
    label->anchor = point;
    label->SetText(text ? text : "");
    return label;
}

// Whether a free point can stand at world (x, y, z): every coordinate finite
// and within MaximumCoordinate, so that its place in any view, and every
// position worked out from it, stays finite.
bool IsPlaceable(float x, float y, float z) {
    // The test in the loop is negated on purpose: NaN fails every comparison, so it is turned away
    // here, while a plain "greater than the limit" test would let it through.
    for (float c : {x, y, z})
        if (!(std::fabs(c) <= MaximumCoordinate)) return false;
    return true;
}

// What each construction needs selected, said when the selection lacks it.
const Refusal onLineSelection{"point.online.selection",
                              "线上点：请选择一条线段，点落在它的中点"};
const Refusal vectorsSelection{"point.vectors.selection",
                               "点＋N个向量：请先选择一个点，再选择一条或几条线段作为向量"};
const Refusal crossSelection{"point.cross.selection",
                             "点＋叉积：请先选择一个点，再依次选择两条线段"};
const Refusal centroidSelection{"point.centroid.selection", "重心：请选择一个或几个点"};
const Refusal lineFaceSelection{"point.lineface.selection", "线面交点：请选择一条线段和一个面"};
const Refusal lineLineSelection{"point.lineline.selection", "线线交点：请依次选择两条线段"};
const Refusal segmentSelection{"segment.selection", "线段：请依次选择至少两个点"};
const Refusal faceSelection{"face.selection", "面：请依次选择同一平面上的至少三个点"};
const Refusal polyhedronSelection{"polyhedron.selection", "多面体：请选择不共面的至少四个点"};

}  // namespace

// Call this once the shape's parents are set and before it enters a list: the depth is that of the
// links it already has. On false the reason is in lastRefusal and the caller must drop the shape.
bool Container::AcceptDepth(Shape& shape) {
    if (WithinMaximumDepth(shape)) return true;
    lastRefusal = {"construction.too.deep",
                   "构造的层次太深：新对象会依赖超过 5000 层的对象，没有构造"};
    return false;
}

// Each case checks the selection, makes one kind of point and links it to its parents; the shared
// end tests its depth and adds it. An empty lastRefusal afterwards means nothing was refused,
// though an unknown kind also leaves it empty and makes nothing.
void Container::ConstructPoint(int kind) {
    lastRefusal = Refusal{};
    PointPtr point;
    switch (kind) {
        case 2: {
            if (selectedLines.empty()) {
                lastRefusal = onLineSelection;
                return;
            }
            boost::shared_ptr<PointOL> p(new PointOL);
            p->line = selectedLines.front();
            // onLineSelection tells the user the point lands on the midpoint, so this value and
            // that text belong together.
            p->t = 0.5f;
            point = p;
            break;
        }
        case 3: {
            if (selectedPoints.empty() || selectedLines.empty()) {
                lastRefusal = vectorsSelection;
                return;
            }
            boost::shared_ptr<PointPNV> p(new PointPNV);
            p->base = selectedPoints.front();
            // Every selected segment enters with factor 1, in the order of selection.
            for (const CLinePtr& line : selectedLines) p->pairs.push_back({line, 1.0f});
            point = p;
            break;
        }
        case 4: {
            if (selectedPoints.empty() || selectedLines.size() < 2) {
                lastRefusal = crossSelection;
                return;
            }
            boost::shared_ptr<PointPVV> p(new PointPVV);
            p->base = selectedPoints.front();
            p->line1 = selectedLines.front();
            // Swapping the factors of a cross product reverses it, so the order in which the two
            // segments were selected matters.
            p->line2 = *std::next(selectedLines.begin());
            point = p;
            break;
        }
        case 5: {
            if (selectedPoints.empty()) {
                lastRefusal = centroidSelection;
                return;
            }
            boost::shared_ptr<PointNP> p(new PointNP);
            // Equal factors make this the plain centroid; a single selected point is enough.
            for (const PointPtr& parent : selectedPoints) p->pairs.push_back({parent, 1.0f});
            point = p;
            break;
        }
        case 6: {
            if (selectedLines.empty() || selectedFaces.empty()) {
                lastRefusal = lineFaceSelection;
                return;
            }
            boost::shared_ptr<PointLF> p(new PointLF);
            p->line = selectedLines.front();
            p->face = selectedFaces.front();
            point = p;
            break;
        }
        case 8: {
            if (selectedRounds.empty()) {
                lastRefusal = {"circlepoint.selection",
                               "圆上的点：请选择一个旋转体（圆柱、圆锥、圆台或球）"};
                return;
            }
            boost::shared_ptr<PointOnCircle> p(new PointOnCircle);
            p->solid = selectedRounds.front();
            point = p;
            break;
        }
        case 7: {
            if (selectedLines.size() < 2) {
                lastRefusal = lineLineSelection;
                return;
            }
            boost::shared_ptr<PointLL> p(new PointLL);
            p->line1 = selectedLines.front();
            p->line2 = *std::next(selectedLines.begin());
            point = p;
            break;
        }
        default:
            return;
    }
    if (!AcceptDepth(*point)) return;
    // The new point joins the end of the selection and becomes current, so the parents chosen with
    // front() stay first for the next command.
    AddPoint(point, Novelty::JustMade);
}

void Container::ConstructLine() {
    lastRefusal = Refusal{};
    if (selectedPoints.size() < 2) {
        lastRefusal = segmentSelection;
        return;
    }
    // An open chain P1P2, P2P3, ...; each new segment goes into selectedLines,
    // so the walk over selectedPoints is not disturbed.
    auto first = selectedPoints.begin();
    // Four selected points P1 to P4 give P1P2, P2P3 and P3P4; `second` then reaches the end, so no
    // segment closes the chain.
    for (auto second = std::next(first); second != selectedPoints.end(); ++first, ++second) {
        CLinePtr line(new CLine);
        line->SetEnds(*first, *second);
        // A segment that is too deep is left out and the loop goes on; lastRefusal keeps the
        // reason even when later segments are added.
        if (AcceptDepth(*line)) AddLine(line, Novelty::JustMade);
    }
}

void Container::ConstructFace() {
    lastRefusal = Refusal{};
    if (selectedPoints.size() < 3) {
        lastRefusal = faceSelection;
        return;
    }
    FacePtr face(new Face);
    // The corners go in by order of selection, all of them before Build.
    for (const PointPtr& point : selectedPoints) face->AddVertex(point);
    face->Build();
    if (AcceptDepth(*face)) AddFace(face, Novelty::JustMade);
}

void Container::CreatePolyhedron() {
    lastRefusal = Refusal{};
    if (selectedPoints.size() < 4) {
        lastRefusal = polyhedronSelection;
        return;
    }
    PolyhedronPtr polyhedron(new Polyhedron);
    for (const PointPtr& point : selectedPoints) polyhedron->AddVertex(point);
    polyhedron->Build();
    if (AcceptDepth(*polyhedron)) AddPolyhedron(polyhedron, Novelty::JustMade);
}

void Container::CreateFreePoint(float x, float y, float z, const char* name) {
    // Nothing is made and lastRefusal is left as it was.
    if (!IsPlaceable(x, y, z)) return;
    PointPtr point(new PointNormal(x, y, z, 1.0f));
    // A null or empty name leaves the point without a label.
    if (name && *name) point->label = MakeLabel(point, name);
    AddPoint(point, Novelty::JustMade);
}

void Container::ResetPoint(float x, float y, float z, const char* name) {
    if (!currentPoint) return;
    // A dependent point's coordinates are not used: only its label changes.
    const auto free = boost::dynamic_pointer_cast<PointNormal>(currentPoint);
    // This comes before the label is touched, so a refused position changes neither name nor
    // place.
    if (free && !IsPlaceable(x, y, z)) return;
    if (currentPoint->label) {
        currentPoint->label->SetText(name ? name : "");
    } else {
        currentPoint->label = MakeLabel(currentPoint, name);
    }
    if (free) {
        Point3D p(x, y, z, 1.0f);
        // The point keeps view coordinates, so all three are converted together before any is
        // stored.
        ToView(p);
        free->SetX(p.x);
        free->SetY(p.y);
        free->SetZ(p.z);
    }
}

// Returns 0 without a current point, leaving the outputs untouched, 1 for a dependent point and 2
// for a free one, the kind ResetPoint can move.
int Container::DescribeCurrentPoint(float& x, float& y, float& z, std::string& name) const {
    if (!currentPoint) return 0;
    // A copy, so converting it to world coordinates leaves the point itself in place.
    Point3D p = currentPoint->GetPosition();
    ToWorld(p);
    x = p.x;
    y = p.y;
    z = p.z;
    name = currentPoint->label ? currentPoint->label->text : std::string();
    return boost::dynamic_pointer_cast<PointNormal>(currentPoint) ? 2 : 1;
}
