// Behaviour shared by every point kind: picking, drawing, colouring.
#include "shapes/Point.h"

#include <cmath>

#include "change/ChangeCounters.h"
#include "draw/DC.h"
#include "shapes/Label.h"

namespace {

bool keptPositionsFrozen = false;
std::atomic<std::uint64_t> evaluations{0};

}  // namespace

void FreezeKeptPositions(bool frozen) { keptPositionsFrozen = frozen; }

std::uint64_t PositionEvaluations() { return evaluations.load(std::memory_order_relaxed); }

Point3D Point::GetPosition() {
    const std::uint64_t now = Changes().geometry;
    const bool keeping = CachesEnabled();
    if (keptAt == now && keeping) return keptPosition;
    evaluations.fetch_add(1, std::memory_order_relaxed);
    const Point3D position = ComputePosition();
    // Fresh work with caches off leaves the kept position as it was, so a
    // stale one is still found when caches are on again.
    if (keeping && !keptPositionsFrozen) {
        keptPosition = position;
        keptAt = now;
    }
    return position;
}

float Point::GetZ() { return GetPosition().z; }
float Point::GetY() { return GetPosition().y; }
float Point::GetX() { return GetPosition().x; }

int Point::HitTest(Point3D p, int) {
    if (!visible) return 0;
    const Point3D q = GetPosition();
    // Picking is on the screen plane only: depth plays no part.
    if (std::fabs(p.y - q.y) + std::fabs(p.z - q.z) < 0.1f) {
        selected = true;
        return 1;
    }
    return 0;
}

void Point::Draw(DC& dc, int selectionColour) {
    if (visible) {
        const Point3D q = GetPosition();
        dc.DrawCircle(q.x, q.y, q.z, 0.03f, selected ? selectionColour : colour);
    }
    // The label belongs to the point but shows even while the point is hidden.
    if (label) label->Draw(dc, selectionColour);
}

void Point::SetColour(int c) {
    colour = c;
    if (label) label->SetColour(c);
}

int Point::RotateAbout(CLine&, int) { return 0; }
