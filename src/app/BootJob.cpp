#include "app/BootJob.h"

#include "app/GameConfig.h"
#include "resources/TextureBankManager.h"

BootJob::~BootJob()
{
    for (const cHashedString bank : banks)
        Rendering::TextureBankManager::Instance().Release(bank);
}

JobResult BootJob::Run()
{
    return LoadTextureBanks() ? JobResult::Ok : JobResult::Failed;
}

bool BootJob::LoadTextureBanks()
{
    for (const std::string& path : config.textureBanks)
    {
        if (!Rendering::TextureBankManager::Instance().Load(path))
            return false;
        banks.emplace_back(path);
    }
    return true;
}
