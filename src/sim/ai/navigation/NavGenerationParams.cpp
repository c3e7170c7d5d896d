#include "sim/ai/navigation/NavGenerationParams.h"

#include "util/LuaObject.h"

#include <algorithm>
#include <string_view>

namespace AI
{
namespace
{
/// Far more than is useful; a stray value must not hang the generation.
constexpr std::uint32_t kMostWallJumpTests = 1024;

/// By kind. The first has no name and cannot be configured.
constexpr std::array<std::string_view, kTransitionKindCount> kKindNames{"",
                                                                        "followseg",
                                                                        "followwall",
                                                                        "followceiling",
                                                                        "followvent",
                                                                        "followstairs",
                                                                        "fall",
                                                                        "jump",
                                                                        "walljumpdown",
                                                                        "onewayjumpup",
                                                                        "onewayjumpdown",
                                                                        "ladderup",
                                                                        "ladderdown",
                                                                        "laddermount",
                                                                        "ladderdismount",
                                                                        "usedoor",
                                                                        "swingpointjump",
                                                                        "overhang",
                                                                        "switchbridgeside"};

sTransitionSettings ReadSettings(const LuaObject& lua)
{
    sTransitionSettings settings;
    lua.Get("mustbefacing", settings.mustBeFacing);
    lua.Get("weight", settings.weight);
    lua.Get("actiondistance", settings.actionDistance);
    lua.Get("shouldstop", settings.shouldStop);
    lua.Get("followafteraction", settings.followAfterAction);
    return settings;
}
} // namespace

void sNavGenerationParams::Load()
{
    if (LuaObject file; file.LoadFile("transitions.lua"))
        LoadFromLua(file);
}

void sNavGenerationParams::LoadFromLua(const LuaObject& lua)
{
    transitions = {};
    for (const LuaObject& entry : lua["Transitions"].Values())
    {
        const auto name = std::find(kKindNames.begin() + 1, kKindNames.end(), entry.GetString("type"));
        if (name != kKindNames.end())
            transitions[static_cast<std::size_t>(name - kKindNames.begin())] = ReadSettings(entry);
    }

    const LuaObject params = lua["GenerationParams"];
    params.Get("minjumpspeed", minJumpSpeed);
    params.Get("maxjumpspeed", maxJumpSpeed);
    params.Get("defaultjumpspeed", defaultJumpSpeed);
    params.Get("maxjumpdistance", maxJumpDistance);
    params.Get("jumpdistancethreshold", jumpDistanceThreshold);
    params.Get("jumpcalciteration", jumpCalcIteration);
    params.Get("maxonewaydistance", maxOneWayDistance);
    maxWallJumpTests = std::min(params.GetOr("maxwalljumptests", maxWallJumpTests), kMostWallJumpTests);
    params.Get("walljumpminoffset", wallJumpMinOffset);
    params.Get("walljumpmaxoffset", wallJumpMaxOffset);
    params.Get("swingpointjumpspeed", swingPointJumpSpeed);
    params.Get("swingpointjumpangle", swingPointJumpAngle);
}

const sTransitionSettings* sNavGenerationParams::FindSettings(eTransitionKind kind) const
{
    const auto& settings = transitions[static_cast<std::size_t>(kind)];
    return settings ? &*settings : nullptr;
}

float sNavGenerationParams::GetWeight(eTransitionKind kind) const
{
    const sTransitionSettings* settings = FindSettings(kind);
    return settings ? settings->weight : sTransitionSettings::kDefaultWeight;
}
} // namespace AI
