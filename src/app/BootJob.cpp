#include "app/BootJob.h"

#include "app/GameConfig.h"
#include "resources/BitmapFontManager.h"
#include "resources/TextureBankManager.h"

BootJob::~BootJob()
{
    for (const cHashedString bank : banks)
        Rendering::TextureBankManager::Instance().Release(bank);
    for (const cHashedString font : fonts)
        BitmapFontManager::Instance().Release(font);
}

JobResult BootJob::Run()
{
    return LoadTextureBanks() && LoadFonts() ? JobResult::Ok : JobResult::Failed;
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

bool BootJob::LoadFonts()
{
    for (const std::string& name : config.fonts)
    {
        if (!BitmapFontManager::Instance().LoadFont(name))
            return false;
        fonts.emplace_back(name);
    }
    return true;
}
