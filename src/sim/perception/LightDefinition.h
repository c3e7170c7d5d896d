#pragma once

#include "sim/perception/LightManager.h"
#include "util/Colour.h"

#include <cstdint>
#include <memory>

class LuaObject;

namespace Sim
{

/// Data may give any number; those not named here act as `Unblocked`.
enum class EmitType : std::int32_t
{
    Unblocked = 0,
    Blocked = 1, ///< Walls stop the light, but it is drawn as a whole fan.
    Clipped = 2, ///< Walls stop the light and cut its drawn shape.
};

/// What a light starts out as.
struct cLightManager::LightDefinition
{
    /// Reads an entry of an item type's "lights". False when the entry must be dropped.
    bool Load(const LuaObject& table);
    /// Reads "arcangle", in degrees; false when the cone would not open.
    bool LoadArcAngle(const LuaObject& table);
    /// Loads the texture that "source_tex" names, and keeps it loaded while any copy of the definition lives.
    void LoadSourceTexture(const LuaObject& table);

    cHashedString key; ///< Lights are removed by this.
    EmitType emitType = EmitType::Unblocked;
    Vect2 offset;    ///< In the owner's frame, or in the world when there is no owner.
    Vect2 direction; ///< Its length is the range.
    float halfAngle = 0.0f;
    ItemId ownerId = kNoItem;
    Vect2 sourceSize;
    Vect2 sourceOffset;
    cHashedString animationTexture; ///< Fills a decorative light.
    cHashedString sourceTexture;    ///< The sprite of the lamp itself.
    std::shared_ptr<const void> sourceTextureReference;
    cHashedString symbol; ///< The light follows this animation symbol instead of the body.
    Vect2 uvScroll;
    float intensity = 1.0f; ///< Below 1 a light is drawn, but lights nothing.
    float uvScale = 1.0f;
    float dustSpeed = 1.0f;
    Colour32 colour{255, 255, 255, 255};
    bool keepAfterOwnerDeath = false;
    bool visibleLight = true; ///< False for a decorative light, which lights nothing.
    bool newGamePlus = true;  ///< A decorative light is also shown in a new game plus.
};

inline bool ReadLua(const LuaObject& table, cLightManager::LightDefinition& definition)
{
    return definition.Load(table);
}

} // namespace Sim
