#include "fx/CanimSet.h"

#include "animation/AnimationManager.h"

namespace FX
{

using Animation::cAnimationManager;

cCanimSet::~cCanimSet()
{
    if (!canims.empty())
        cAnimationManager::Instance().ReleaseLookupTable(key);
    for (const cHashedString canim : canims)
        cAnimationManager::Instance().Release(canim);
}

bool cCanimSet::Add(std::string_view name, cHashedString lookupKey)
{
    cAnimationManager& manager = cAnimationManager::Instance();
    if (!manager.Load(name))
        return false;
    if (canims.empty())
        manager.AcquireLookupTable(key = lookupKey);
    manager.BuildLookupTable(canims.emplace_back(name), key);
    return true;
}

} // namespace FX
