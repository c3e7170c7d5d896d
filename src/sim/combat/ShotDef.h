#pragma once

#include "sim/combat/HitParams.h"
#include "sim/core/ResourceHandle.h"

#include <cstdint>
#include <vector>

namespace Sim
{

/// The keys of a shot, as `sShotDef::Load` reads them from the table that holds them.
inline constexpr sKeyDecl kShotKeys[] = {
    {"basewidth", KeyKind::Number},
    {"spread", KeyKind::Number},
    {"maxrange", KeyKind::Number},
    {"totalhits", KeyKind::Number},
    {"canhitownteam", KeyKind::Flag},
    {"ignorecollision", KeyKind::Flag},
    {"damage", KeyKind::Table, KeyNeed::Optional, kHitParamKeys},
    {"objectsquibs", KeyKind::Names},
    {"charactersquibs", KeyKind::Names},
    {"levelsquibs", KeyKind::Names},
    {"tracer", KeyKind::Effect},
    {"mintracerdist", KeyKind::Number},
    {"maxtracerdist", KeyKind::Number},
    {"tracerbeam", KeyKind::Flag},
    {"bone", KeyKind::Name},
    {"skipbone", KeyKind::Number},
};

/// An instant attack over a trapezoid that widens from the muzzle.
struct sShotDef
{
    void Load(const LuaObject& lua);

    float baseWidth = 128.0f;
    float spread = 45.0f * 0.017453292f; ///< The full opening angle.
    float maxRange = 1028.0f;
    std::int32_t totalHits = 1;
    bool canHitOwnTeam = false;
    bool ignoreCollision = false;
    sHitParams damage;

    /// Impact effects, of which one is picked at random.
    std::vector<cResourceHandle> objectSquibs;
    std::vector<cResourceHandle> characterSquibs;
    std::vector<cResourceHandle> levelSquibs;

    cResourceHandle tracer;
    float minTracerDistance = 0.0f;
    float maxTracerDistance = 0.0f;
    bool tracerBeam = false; ///< A beam from the muzzle instead of a streak somewhere along the way.

    /// The muzzle.
    cHashedString bone;
    std::uint32_t skipBone = 0;
};

} // namespace Sim
