// The net of a round solid in the scene: its curves, view box, drawing,
// picking and hidden parts.
#include "net/RoundNet.h"

#include <algorithm>
#include <cmath>

#include "view/ExactProjection.h"

using roundsolid::Vec;

namespace {

constexpr double pi = 3.14159265358979323846;

// The view coordinates' least and greatest values over the curve: its ends
// and, on an arc, the places within it where a coordinate turns.
void Extend(const RoundCurve& curve, double lo[3], double hi[3]) {
    const auto take = [&](double t) {
        const Vec v = WorldToView(curve.At(t));
        const double c[3] = {v.x, v.y, v.z};
        for (int i = 0; i < 3; ++i) {
            lo[i] = std::min(lo[i], c[i]);
            hi[i] = std::max(hi[i], c[i]);
        }
    };
    take(curve.t0);
    take(curve.t1);
    if (curve.straight) return;
    const Vec u = WorldToView(curve.circle.u), v = WorldToView(curve.circle.v);
    const double us[3] = {u.x, u.y, u.z}, vs[3] = {v.x, v.y, v.z};
    for (int i = 0; i < 3; ++i) {
        // u cos t + v sin t turns where tan t = v / u, and half a turn on.
        const double turn = std::atan2(vs[i], us[i]);
        for (int m = int(std::floor((curve.t0 - turn) / pi)); turn + m * pi <= curve.t1; ++m)
            if (turn + m * pi >= curve.t0) take(turn + m * pi);
    }
}

}  // namespace

std::atomic<int> RoundNet::living{0};

bool HasRoundNet(int kind) {
    return kind == RoundCylinder || kind == RoundCone || kind == RoundFrustum;
}

std::optional<roundnet::Unrolling> RoundNet::Unrolled() const {
    if (!round || !HasRoundNet(round->kind)) return std::nullopt;
    const roundsolid::Built built = round->Build();
    if (built.failure != roundsolid::Failure::None || built.body.sphere) return std::nullopt;
    const double t = std::isfinite(opening) ? std::clamp(double(opening), 0.0, 1.0) : 0.0;
    return roundnet::Unroll(built.body, round->BaseCircle(built.body), t);
}

void RoundNet::ComputePlane() {
    const std::optional<roundnet::Unrolling> net = Unrolled();
    exists = net.has_value();
    curves = exists ? net->Curves() : std::vector<RoundCurve>{};
    SetBounds();
}

void RoundNet::SetBounds() {
    if (!exists) {
        // A box that no other box overlaps.
        boundsMin = Point3D(1.0f, 1.0f, 1.0f);
        boundsMax = Point3D(-1.0f, -1.0f, -1.0f);
        return;
    }
    double lo[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, hi[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const RoundCurve& curve : curves) Extend(curve, lo, hi);
    // Outward by a little more than float rounding.
    double size = 1.0;
    for (int i = 0; i < 3; ++i) size = std::max({size, std::fabs(lo[i]), std::fabs(hi[i])});
    const double margin = 1e-6 * size;
    boundsMin = Point3D(float(lo[0] - margin), float(lo[1] - margin), float(lo[2] - margin));
    boundsMax = Point3D(float(hi[0] + margin), float(hi[1] + margin), float(hi[2] + margin));
}

void RoundNet::ResetHidden() {
    for (RoundCurve& curve : curves) curve.hidden.clear();
}

void RoundNet::HideCurves(const std::vector<Shape*>& occluders) {
    if (!visible || !exists) return;
    HideCurvesBehind(curves, occluders);
}

void RoundNet::Draw(DC& dc, int selectionColour) {
    if (!visible || !exists) return;
    const int c = selected ? selectionColour : colour;
    for (const RoundCurve& curve : curves) DrawCurve(dc, curve, c);
}

int RoundNet::HitTest(Point3D p, int) {
    if (!visible || !exists || !CurvesHit(curves, p)) return 0;
    SetSelected(true);
    return 4;
}

std::string RoundNet::GetName() { return "展开图"; }
