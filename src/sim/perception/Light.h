#pragma once

#include "sim/perception/LightCone.h"
#include "sim/perception/LightDefinition.h"
#include "sim/perception/OcclusionMode.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Sim
{

enum class LightState : std::int32_t
{
    Dead = 0, ///< Goes at the end of the tick; nothing brings it back.
    Off = 1,
    SymbolMissing = 2, ///< The owner's animation does not show the light's symbol just now.
    On = 3,
};

/// A light in play.
struct cLightManager::Light
{
    Light(const LightDefinition& source, std::uint32_t serialId);

    /// Whether the light falls on any of the points. `query` only lends its storage.
    bool Reaches(const cSimulation& simulation, std::span<const Vect2> points, Physics::sGeoQuery& query) const;
    float GetRange() const { return direction.Length(); }

    void Switch(bool on);
    /// Moves and turns the light to where the transform puts its definition. The range is kept.
    void Place(const Matrix23& transform);
    /// Keeps the heading, and makes the range this multiple of the defined one.
    void MultiplyRange(float factor);

    LightDefinition definition;
    LightState state = LightState::On;
    Vect2 position;
    Vect2 direction; ///< Its length is the range.
    std::uint32_t id;
    OcclusionMode occlusionMode = OcclusionMode::Block;
    float intensity;
    std::vector<sLightVertex> polygon;
    bool dirty;         ///< The polygon must be rebuilt before it is drawn.
    bool built = false; ///< A carried light has no polygon until it has been placed on its owner.
};

sLightCone MakeLightConeFromLight(const cLightManager::Light& light);

} // namespace Sim
