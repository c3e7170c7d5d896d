#include "sim/core/LevelDataManager.h"

#include "sim/core/AttributesManager.h"

namespace Sim
{

std::unique_ptr<LevelData> cLevelDataManager::LoadResource(const std::string& name, std::string& path,
                                                           EmptyLoadContext&)
{
    // Each load of a level tries its item types afresh, and reports a broken one once.
    if (cAttributesManager::Exists())
        cAttributesManager::Instance().ForgetFailures();
    auto level = std::make_unique<LevelData>(name);
    return level->Load(path) ? std::move(level) : nullptr;
}

} // namespace Sim
