#include "sim/core/VizAttributes.h"

#include "animation/AnimationManager.h"
#include "animation/GeometryVisitors.h"
#include "sim/core/GameItemAttributes.h"
#include "util/LuaObject.h"

#include <algorithm>

namespace Sim
{

using Animation::cAnimationManager;

sVizAttributes::~sVizAttributes()
{
    if (!cAnimationManager::Exists())
        return;
    for (const cHashedString canim : canims)
        cAnimationManager::Instance().Release(canim);
    if (animSet.lookupKey)
        cAnimationManager::Instance().ReleaseLookupTable(animSet.lookupKey);
}

void sVizAttributes::Load(const LuaObject& lua, sGameItemAttributes& type)
{
    cAnimationManager& manager = cAnimationManager::Instance();
    animSet.lookupKey = type.id;
    manager.AcquireLookupTable(type.id);
    if (lua.Has("animnode"))
        rootNode = lua.GetHash("animnode");
    animSet.hdrSymbol = lua.GetHash("hdrsymbol");
    lua.Get("towhite", animSet.toWhite);
    lua.Get("bloom", animSet.bloom);
    lua.Get("collisionsymbols", collisionSymbols);
    std::ranges::sort(collisionSymbols);

    for (const LuaObject& name : lua["sources"].Array())
    {
        if (const cHashedString source = LoadCanim(name))
        {
            manager.BuildLookupTable(source, type.id);
            type.hasCollisionRegions |= Animation::HasCollisionAnimations(*manager.GetById(source));
        }
    }
    for (const cHashedString source : canims)
        if (const Animation::cAnimation* root = manager.FindAnimation(source, rootNode))
            bounds.Extend(Animation::GetAnimationBounds(*root, type.id));

    for (const LuaObject& skin : lua["skins"].Array())
    {
        const cHashedString lit = LoadCanim(skin.IsTable() ? skin["lit"] : skin);
        skins.push_back({lit, skin.Has("unlit") ? LoadCanim(skin["unlit"]) : lit});
    }
    for (const LuaObject& entry : lua["symboloverrides"].Array())
        symbolSources.push_back({entry.GetHash("symbol"), LoadCanim(entry["source"])});
}

/// A canim that fails to load has been logged, and only costs the item its looks.
cHashedString sVizAttributes::LoadCanim(const LuaObject& name)
{
    if (!name.IsString() || !cAnimationManager::Instance().Load(name.AsString()))
        return {};
    return canims.emplace_back(name.AsHash());
}

} // namespace Sim
