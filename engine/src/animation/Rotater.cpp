// Rotation animator steps.
#include "animation/Rotater.h"

#include <cmath>

namespace {
// Each step turns by 3 tenths of a degree: 1200 steps make a full turn.
constexpr int StepAngle = 3;
}  // namespace

void Rotater::Step() {
    if (!axis || !axis->GetA() || !axis->GetB()) return;
    // An axis without a direction has no rotation; turning about it would
    // write NaN into every free point it reaches.
    const float length = Length(axis->Direction());
    if (!(length > 0.0f) || !std::isfinite(length)) return;
    for (const ShapePtr& target : targets) {
        if (target) target->RotateAbout(*axis, StepAngle);
    }
}
