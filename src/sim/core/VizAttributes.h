#pragma once

#include "animation/ItemAnimSet.h"
#include "sim/core/Fwd.h"
#include "util/AABB.h"

#include <vector>

namespace Sim
{

/// The canims that give an item's symbols their pictures, in the light and in the dark.
struct sSkin
{
    cHashedString lit;
    cHashedString unlit;
};

/// A canim that replaces one symbol while a script has that symbol overridden.
struct sSymbolSource
{
    cHashedString symbol;
    cHashedString canim;
};

/// What an item type looks like. It keeps its canims loaded.
struct sVizAttributes
{
    sVizAttributes() = default;
    sVizAttributes(const sVizAttributes&) = delete;
    sVizAttributes& operator=(const sVizAttributes&) = delete;
    ~sVizAttributes();

    void Load(const LuaObject& lua, sGameItemAttributes& type);

    Animation::sItemAnimSet animSet; ///< With no skin and no override.
    cHashedString rootNode = Animation::kDefaultRootNode;
    std::vector<sSkin> skins;
    std::vector<sSymbolSource> symbolSources;
    std::vector<cHashedString> collisionSymbols; ///< The parts that can be hit or pointed at; all when empty.
    AABB bounds;                                 ///< Of the root animation, over all its frames.

private:
    cHashedString LoadCanim(const LuaObject& name);

    std::vector<cHashedString> canims;
};

} // namespace Sim
