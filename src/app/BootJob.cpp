#include "app/BootJob.h"

#include "app/GameConfig.h"
#include "resources/BitmapFontManager.h"
#include "resources/TextureBankManager.h"
#include "screens/frontend/UIHost.h"
#include "sound/FenkSound.h"
#include "util/StartupOptions.h"

namespace
{

void LoadSounds(FenkSound& sound)
{
    sound.LoadProject("tovak.fev", 0);
    sound.LoadDefinitions();
    for (const char* group : FenkSound::kBaseGroups)
        sound.LoadGroup(group);
}

} // namespace

BootJob::~BootJob()
{
    for (const cHashedString bank : banks)
        Rendering::TextureBankManager::Instance().Release(bank);
    for (const cHashedString font : fonts)
        BitmapFontManager::Instance().Release(font);
    for (const cHashedString layout : layouts)
        screens.Release(layout);
}

JobResult BootJob::Run()
{
    if (!StartupOptions().noSound)
        LoadSounds(FenkSound::Instance());
    LoadCatalogues();
    if (!LoadTextureBanks() || !LoadFonts())
        return JobResult::Failed;
    LoadScreens();
    return JobResult::Ok;
}

/// A layout that cannot be read still gives a screen, with nothing on it.
void BootJob::LoadScreens()
{
    for (const char* layout : cUIHost::kPreloadedLayouts)
    {
        screens.Load(layout);
        layouts.emplace_back(layout);
    }
}

void BootJob::LoadCatalogues()
{
    statTracking = std::make_unique<cStatTrackingManager>();
    campaigns = std::make_unique<CampaignManager>();
    tips = std::make_unique<TipManager>();
    tips->Load();
    unlocks = std::make_unique<UnlocksManager>();
    commentary = std::make_unique<CommentaryManager>();
    uiConfig = std::make_unique<UI::TovakUIConfig>();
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
