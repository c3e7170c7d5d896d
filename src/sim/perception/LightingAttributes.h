#pragma once

#include "sim/perception/LightDefinition.h"

#include <vector>

namespace Sim
{

/// An item type's "lighting" table.
struct sLightingAttributes
{
    void Load(const LuaObject& table);

    std::vector<cLightManager::LightDefinition> lights;
    std::vector<Vect2> sensorPoints;         ///< In the item's frame. Without any, the item is never lit.
    std::vector<cHashedString> lightSymbols; ///< Tried when all the sensor points are dark.
    bool rememberBrokenLights = false;
};

} // namespace Sim
