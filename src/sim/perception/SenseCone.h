#pragma once

#include "sim/perception/OcclusionMode.h"
#include "sim/scripting/KeyDeclarations.h"
#include "util/HashedString.h"
#include "util/Matrix23.h"
#include "util/Vect2.h"

#include <cstdint>

class LuaObject;

namespace Sim
{
class cGameItem;
struct sLightCone;
} // namespace Sim

namespace AI
{

enum class ConeShape : std::uint32_t
{
    Quad = 0,    ///< Near corners `a` and `b`, far corners `c` and `d`.
    Segment = 1, ///< A trip line from `a` to `c`, which needs no light.
    Arc = 2,     ///< Apex `a`; `c` and `d` are the vectors along its two sides.
};

/// One vision cone. Its points lie in the space of the body, or of the animation symbol that carries it.
struct sSenseCone
{
    /// False, and the cone must be dropped, unless the table has a valid "oneways".
    bool Load(const LuaObject& table);
    /// Multiplies all four points.
    void Scale(float factor);

    /// Moves the cone to where its owner now holds it, and returns that frame.
    const Matrix23& GetFrame(Sim::cGameItem& owner);
    /// Whether the cone, placed as at the last sensor update, sees the target.
    bool Test(Sim::cGameItem& owner, Sim::cGameItem& target, Sim::OcclusionMode defaultOneWays, bool passesVents,
              bool staticLightIsEnough) const;
    /// The shape that is drawn for an arc.
    Sim::sLightCone MakeRenderCone() const;

    ConeShape shape = ConeShape::Quad;
    Vect2 a, b, c, d;
    bool nightVision = false;
    bool peripheral = false;     ///< Used only on request, and not shortened by the target's costume.
    bool detectMovement = false; ///< Sees only moving targets, and tells them when they enter and leave.
    bool isRendered = false;     ///< Starts out drawn.
    Sim::OcclusionMode oneWays = Sim::OcclusionMode::Default;
    cHashedString symbol;
    cHashedString occluderException; ///< Light occluders with this tag do not block the view.

    Matrix23 frame;
    bool originBlocked = false; ///< The cone starts on the far side of a wall.
    bool rendered = false;
};

/// The keys of a vision cone, as sSenseCone::Load reads them.
inline constexpr Sim::sKeyDecl kSenseConeKeys[] = {
    {"oneways", Sim::KeyKind::Word},        {"peripheral", Sim::KeyKind::Flag}, {"nightvision", Sim::KeyKind::Flag},
    {"detectmovement", Sim::KeyKind::Flag}, {"isrendered", Sim::KeyKind::Flag}, {"symbol", Sim::KeyKind::Name},
    {"xocclude", Sim::KeyKind::Name},       {"offset", Sim::KeyKind::Point},    {"range", Sim::KeyKind::Number},
    {"rotation", Sim::KeyKind::Number},     {"base", Sim::KeyKind::Number},     {"angle", Sim::KeyKind::Number}};

inline bool ReadLua(const LuaObject& table, sSenseCone& cone)
{
    return cone.Load(table);
}

} // namespace AI
