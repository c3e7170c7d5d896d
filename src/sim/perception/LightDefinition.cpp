#include "sim/perception/LightDefinition.h"

#include "resources/TextureManager.h"
#include "util/LuaObject.h"
#include "util/Math.h"
#include "util/ResourceReference.h"

#include <string>

namespace Sim
{
namespace
{

constexpr float kDefaultArcDegrees = 90.0f;
constexpr cHashedString kDefaultAnimationTexture{0x55AC25D7};
constexpr std::size_t kMaxTextureNameLength = 63;

} // namespace

bool cLightManager::LightDefinition::Load(const LuaObject& table)
{
    if (!LoadArcAngle(table) || !table.Get("emittype", emitType))
        return false;

    table.Get("offset", offset);
    table.Get("direction", direction);
    table.Get("symbol", symbol);
    table.Get("visiblelight", visibleLight);
    table.Get("newgameplus", newGamePlus);
    table.Get("animuv", uvScroll);
    table.Get("uvscale", uvScale);
    table.Get("dustspeed", dustSpeed);
    table.Get("intensity", intensity);
    table.Get("colour", colour);
    table.Get("source_size", sourceSize);
    table.Get("source_offset", sourceOffset);
    LoadSourceTexture(table);
    if (!table.Get("anim_tex", animationTexture))
        animationTexture = kDefaultAnimationTexture;
    return true;
}

bool cLightManager::LightDefinition::LoadArcAngle(const LuaObject& table)
{
    halfAngle = Math::Radians(table.GetOr("arcangle", kDefaultArcDegrees) * 0.5f);
    return halfAngle > 0.0f;
}

void cLightManager::LightDefinition::LoadSourceTexture(const LuaObject& table)
{
    const std::string name = table.GetString("source_tex", kMaxTextureNameLength);
    if (name.empty())
        return;
    sourceTextureReference = ReferenceResource<Rendering::TextureManager>(name);
    sourceTexture = sourceTextureReference ? cHashedString(name) : cHashedString{};
}

} // namespace Sim
