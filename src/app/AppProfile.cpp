#include "app/App.h"
#include "app/ShopOffer.h"

#include "profile/CampaignManager.h"
#include "profile/ProfileManager.h"
#include "profile/UnlocksManager.h"
#include "rendering/device/Graphics.h"
#include "sound/FenkSound.h"
#include "util/Locale.h"
#include "util/Log.h"

#include <cmath>

namespace
{

/// Stored volumes and gamma are applied within 0-1; a value that is no number at all takes the default.
float Fraction(float value, float fallback)
{
    return std::isnan(value) ? fallback : std::clamp(value, 0.0f, 1.0f);
}

std::set<cHashedString> Names(const std::set<std::uint32_t>& ids)
{
    std::set<cHashedString> names;
    for (const std::uint32_t id : ids)
        names.emplace(id);
    return names;
}

void AddUnlocksAtStart(sLevelStartParams& params)
{
    if (!UnlocksManager::Exists())
        return;
    for (const UnlocksManager::sUnlock& unlock : UnlocksManager::Instance().GetUnlocks())
        if (unlock.unlockedAtStart)
            params.unlocked.insert(unlock.id), params.purchased.insert(unlock.id);
}

void AddEarlierLevelsRewards(const CampaignManager& campaigns, sLevelStartParams& params)
{
    const CampaignManager::sCampaign* campaign = campaigns.FindCampaign(params.campaign);
    if (!campaign)
        return;
    std::set<std::uint32_t> unlocks, purchases;
    campaigns.GetUnlocksBefore(*campaign, params.levelId, unlocks, purchases);
    params.unlocked.merge(Names(unlocks));
    params.purchased.merge(Names(purchases));
}

} // namespace

const CampaignManager::sLevel* cApp::FindCatalogueLevel(const sLevelStartParams& params)
{
    if (!CampaignManager::Exists())
        return nullptr;
    const CampaignManager& campaigns = CampaignManager::Instance();
    const CampaignManager::sLevel* level = campaigns.FindLevel(params.levelId);
    return level ? level : campaigns.FindLevelByFilename(params.levelName);
}

bool OffersShopBefore(const cTagSet& levelTags, bool isRestart, bool completeOnNormal, PlayMode playMode)
{
    return !isRestart && !levelTags.Contains("no_loadout"_hash) &&
           !(levelTags.Contains("no_loadout_if_uncomplete_on_normal"_hash) && completeOnNormal) &&
           !(levelTags.Contains("no_loadout_if_normal"_hash) && playMode != PlayMode::Normal);
}

bool cApp::OffersShop(const sLevelStartParams& params, bool isRestart) const
{
    const CampaignManager::sLevel* level = FindCatalogueLevel(params);
    if (!level)
        return !isRestart;
    ProfileSaveData saveData;
    services.profiles.GetSaveData(saveData);
    const bool completeOnNormal = saveData.GetLevelScore(level->id.value, nullptr, std::int32_t(PlayMode::Normal));
    return OffersShopBefore(level->tags, isRestart, completeOnNormal, params.playMode);
}

void cApp::LoadSettings(std::int32_t user)
{
    currentUser = user;
    ApplyStoredSettings();
}

void cApp::ApplyStoredSettings()
{
    ProfileSettings settings = services.profiles.MakeDefaultSettings();
    if (services.profiles.GetSettings(settings))
        ApplySettings(settings);
}

void cApp::ApplySettings(const ProfileSettings& settings)
{
    // The settings screen stores -1 when it had no language to offer; the current one stays then.
    if (settings.language >= 0 && std::size_t(settings.language) < Localizer::kLocaleKeys.size())
        localization.SetLocale(Localizer::Locale(settings.language));
    FenkSound::Instance().SetEffectsVolume(Fraction(settings.effectsVolume, 1.0f));
    FenkSound::Instance().SetMusicVolume(Fraction(settings.musicVolume, 1.0f));
    services.input.SetRumbleEnabled(settings.Has(ProfileSettings::kRumble));
    FGraphics::SetGamma(Fraction(settings.gamma, ProfileSettings::kDefaultGamma));
    // Movies play with the player's subtitles choice and their sound at the effects volume.
    UI::sScreenManagerSettings& movies = ui.GetManager().GetSettings();
    movies.subtitles = settings.Has(ProfileSettings::kSubtitles);
    movies.movieVolume = Fraction(settings.effectsVolume, 1.0f);
    services.input.SetKeyboardBindings(settings.bindings);
    LogInfo(LogChannel::Game,
            "cApp::ApplySettings -- language %u, effects %.2f, music %.2f, gamma %.2f, rumble %s, subtitles %s, "
            "movie volume %.2f",
            static_cast<unsigned>(localization.GetLocale()), Fraction(settings.effectsVolume, 1.0f),
            Fraction(settings.musicVolume, 1.0f), FGraphics::GetGamma(),
            services.input.IsRumbleEnabled() ? "on" : "off", movies.subtitles ? "on" : "off", movies.movieVolume);
}

/// What the campaign menu and the save prompt do on the way into a campaign: the stored progress is read, and a
/// profile without one starts afresh.
void cApp::OpenProfileStorage()
{
    const auto user = std::uint32_t(currentUser);
    services.profiles.EnableStorage(user);
    if (services.profiles.LoadSaveData(user) == SaveFiles::LoadResult::Missing)
        services.profiles.DiscardSaveData(user);
}

void cApp::PlaceInCampaign(sLevelStartParams& params) const
{
    if (!CampaignManager::Exists())
        return;
    const CampaignManager& campaigns = CampaignManager::Instance();
    const CampaignManager::sLevel* level = campaigns.FindLevelByFilename(params.levelName);
    if (!level)
        return;
    params.levelId = level->id;
    params.playMode = PlayMode::Normal;
    params.costume = level->costume;
    for (const CampaignManager::sCampaign& campaign : campaigns.GetCampaigns())
        if (std::ranges::find(campaign.levels, level->id, &CampaignManager::sLevelRewards::level) !=
            campaign.levels.end())
        {
            params.campaign = campaign.name;
            params.kind = GameKind::Campaign;
            return;
        }
}

void cApp::TakeProgress(sLevelStartParams& params)
{
    ProfileSaveData saveData;
    services.profiles.GetSaveData(saveData);
    params.unlocked = Names(saveData.unlocked);
    params.purchased = Names(saveData.purchased);
    if (!saveData.everythingUnlocked)
        AddUnlocksAtStart(params);
    params.everythingUnlocked = saveData.everythingUnlocked;

    const CampaignManager* campaigns = CampaignManager::Exists() ? &CampaignManager::Instance() : nullptr;
    const CampaignManager::sLevel* level = FindCatalogueLevel(params);
    if (campaigns)
        AddEarlierLevelsRewards(*campaigns, params);
    params.collectedSeals.Clear();
    if (level)
        for (const CampaignManager::sSeal& seal : level->seals)
            if (saveData.HasSeal(level->id.value, seal.name.value))
                params.collectedSeals.Add(seal.name);

    if (level && campaigns->FindCampaign(params.campaign))
        saveData.lastCampaign = params.campaign.value, saveData.lastWorld = level->world;
    saveData.lastCostume = params.costume.value;
    if (!params.snapshot)
        saveData.ClearQuickSave();
    services.profiles.SetSaveData(std::uint32_t(currentUser), saveData, true);
}
