// The engine's kinds whose Tick is the base's own.
#include "scene/TickingKinds.h"

#include <type_traits>
#include <typeindex>
#include <unordered_set>

#include "net/RoundNet.h"
#include "net/SolidNet.h"
#include "section/CutPiece.h"
#include "section/RoundSection.h"
#include "section/SectionShapes.h"
#include "shapes/Button.h"
#include "shapes/CCoordinate.h"
#include "shapes/Face.h"
#include "shapes/Label.h"
#include "shapes/PointNormal.h"
#include "shapes/PointOnCircle.h"
#include "shapes/Points.h"
#include "shapes/Polyhedron.h"
#include "shapes/RoundSolid.h"

namespace {

// &Kind::Tick names Shape::Tick, of type int (Shape::*)(), unless Kind (or a
// base between it and Shape) declares a Tick of its own.
template <class Kind>
constexpr bool KeepsBaseTick = std::is_same_v<decltype(&Kind::Tick), int (Shape::*)()>;

// Every concrete kind the engine makes, a document read included.
template <class... Kinds>
struct KindList {
    static constexpr bool allKeepBaseTick = (KeepsBaseTick<Kinds> && ...);
    static std::unordered_set<std::type_index> TypeIds() { return {typeid(Kinds)...}; }
};

using EngineKinds =
    KindList<PointNormal, PointOL, PointLL, PointLF, PointNP, PointPNV, PointPVV, ConPointMore,
             PointOnCircle, CLine, Face, Polyhedron, RoundSolid, CCoordinate, Label, Button,
             PointEdgePlane, SectionFace, CutPiece, SolidNet, NetPoint, RoundSection, RoundNet>;

}  // namespace

const bool engineKindsTick = !EngineKinds::allKeepBaseTick;

bool MayTick(const Shape& shape) {
    static const std::unordered_set<std::type_index> quietKinds = EngineKinds::TypeIds();
    return engineKindsTick || quietKinds.count(typeid(shape)) == 0;
}
