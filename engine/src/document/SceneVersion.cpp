// The scene's document layout.
#include "document/SceneVersion.h"

#include "scene/Container.h"
#include "scene/SceneLinks.h"

bool SceneHasRoundKinds(const Container& scene) {
    if (!scene.rounds.empty() || !scene.selectedRounds.empty()) return true;
    // Every point on a circle holds its solid, so without a living round
    // solid there is nothing to look for.
    if (RoundSolid::living == 0) return false;
    for (const ShapePtr& shape : WrittenShapes(scene))
        if (dynamic_cast<const RoundSolid*>(shape.get()) ||
            dynamic_cast<const PointOnCircle*>(shape.get()))
            return true;
    return false;
}
