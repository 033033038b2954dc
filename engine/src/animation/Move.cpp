// Motion animator steps.
#include "animation/Move.h"

#include <algorithm>
#include <cmath>

#include "change/ChangeCounters.h"

void Move::Step() {
    if (pointOnLine) {
        // The test comes before the move, so t overshoots [0, 1] by at most one step.
        if (pointOnLine->t < 0.0f || pointOnLine->t > 1.0f) pointOnLine->step = -pointOnLine->step;
        pointOnLine->t += pointOnLine->step;
        CountChange(GeometryChange | DocumentChange);
    }
    if (freePoint && guide) {
        const Point3D d = guide->Direction();
        const float length = Length(d);
        // A guide without a usable direction would turn the point into NaN; it stays put.
        if (!(length > 0.0f) || !std::isfinite(length)) return;
        const Point3D n = (1.0f / length) * d;
        const Point3D p = freePoint->GetPosition();
        const Point3D v = p - origin;
        const float s = v.x * n.x + v.y * n.y + v.z * n.z;
        if (s < 0.0f || s > length) speed = -speed;
        offset += speed;
        freePoint->SetPosition(p + speed * n);
    }
}

void CircleMove::Step() {
    if (!pointOnCircle) return;
    // Kept within one turn, so the angle never grows past float precision.
    constexpr float fullTurn = 6.28318530717958647693f;
    pointOnCircle->angle = std::fmod(pointOnCircle->angle + pointOnCircle->step, fullTurn);
    CountChange(GeometryChange | DocumentChange);
}

namespace {

// One step of an opening by `speed`, turning back at each end, so the
// opening stays within [0, 1].
void StepOpening(float& opening, float& speed) {
    const float next = opening + speed;
    if (next > 1.0f || next < 0.0f) speed = -speed;
    opening = std::min(1.0f, std::max(0.0f, next));
    CountChange(GeometryChange | DocumentChange);
}

}  // namespace

void NetMove::Step() {
    if (net) StepOpening(net->opening, speed);
}

void RoundNetMove::Step() {
    if (net) StepOpening(net->opening, speed);
}
