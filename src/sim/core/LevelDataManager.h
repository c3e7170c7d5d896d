#pragma once

#include "sim/core/LevelData.h"
#include "util/ResourceManager.h"
#include "util/Singleton.h"

namespace Sim
{

/// Shares loaded levels by name.
class cLevelDataManager : public cSingleton<cLevelDataManager>, public cResourceManager<LevelData>
{
public:
    const char* GetTypeName() const override { return "LevelData"; }

private:
    std::unique_ptr<LevelData> LoadResource(const std::string& name, std::string& path, EmptyLoadContext&) override;
};

} // namespace Sim
