// Which layout a scene is written in: version 2 only when it holds a round
// solid or a point on one, so a document without them is byte for byte what
// builds before round solids wrote and read.
#pragma once

class Container;

bool SceneHasRoundKinds(const Container& scene);
