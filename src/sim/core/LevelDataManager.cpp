#include "sim/core/LevelDataManager.h"

namespace Sim
{

std::unique_ptr<LevelData> cLevelDataManager::LoadResource(const std::string& name, std::string& path,
                                                           EmptyLoadContext&)
{
    auto level = std::make_unique<LevelData>(name);
    return level->Load(path) ? std::move(level) : nullptr;
}

} // namespace Sim
