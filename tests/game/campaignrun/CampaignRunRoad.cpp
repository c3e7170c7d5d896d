#include "game/campaignrun/CampaignRunParts.h"

#include "profile/content/GameContentManager.h"
#include "screens/campaign/CampaignGameScreen.h"
#include "screens/campaign/GameScreenOverlay.h"
#include "screens/frontend/ModalDialog.h"
#include "screens/frontend/PauseDialog.h"
#include "screens/frontend/SkipMovieDialog.h"
#include "screens/frontend/UnlockAcquiredScreen.h"
#include "sim/core/SimState.h"
#include "sim/output/GameEvents.h"
#include "support/sim/StateHash.h"
#include "ui/widgets/Button.h"

#include <algorithm>
#include <stdexcept>

namespace
{

std::set<cHashedString> Names(const std::set<std::uint32_t>& ids)
{
    std::set<cHashedString> names;
    for (const std::uint32_t id : ids)
        names.emplace(id);
    return names;
}

bool IsScroll(cHashedString id)
{
    const UnlocksManager::sUnlock* unlock = UnlocksManager::Instance().FindUnlock(id);
    return unlock && unlock->category == "scrolls"_hash;
}

} // namespace

/// The main menu's campaign entry: the level select of "default"; its start callback does what the menu's does.
void CampaignRun::ChooseLevel(std::string_view filename)
{
    LevelSelectScreen& select = PrepareLevelSelect();
    parts->host.GetManager().ActivateForm(select.GetScreenId());
    Frame();
    const std::int32_t chosen = select.GetSelector().GetSelectedEntry();
    Expect(*this, chosen >= 0 && select.GetEntries().at(std::size_t(chosen)).filename == filename,
           "the level select does not open on " + std::string(filename));
    Click(select, "infoBar.selectBtn");
    TakeTheRequestedStart();
}

LevelSelectScreen& CampaignRun::PrepareLevelSelect()
{
    parts->menuParams.playMode = PlayMode::Normal;
    parts->select = std::make_unique<LevelSelectScreen>(parts->host, parts->menuParams);
    LevelSelectScreen& select = *parts->select;
    select.SetStartCallback([this](const char* name, const CampaignManager::sLevel* level,
                                   const cHashedString* campaign, std::int32_t user, bool) {
        sLevelStartParams start = parts->menuParams;
        start.levelName = name;
        start.levelId = level ? level->id : cHashedString();
        start.campaign = campaign ? *campaign : cHashedString();
        start.kind = GameKind::Campaign;
        start.contentTags = {};
        DLC::GetInstalledContentTags(start.contentTags);
        start.player.Set("player1", parts->flow.GetPlayerCharacter(), user);
        parts->flow.RequestLevelStart(start);
    });
    select.Prepare(kUser, cHashedString(LevelSelectScreen::kDefaultCampaign));
    select.SetController(std::int32_t(Input::kKeyboardSlot));
    return select;
}

void CampaignRun::TakeTheRequestedStart()
{
    Expect(*this, parts->flow.levelStart.has_value(), "no level was started");
    params = *parts->flow.levelStart;
    parts->flow.levelStart.reset();
    parts->flow.asked.clear();
}

/// The application's level start: the load, and the loading screen, which offers the shop before a campaign level.
void CampaignRun::PassTheShopAndTheLoadout(std::string_view buy, std::string_view wear)
{
    parts->flow.state = AppState::LoadingLevel;
    params.loadout.clear();
    parts->choreographer.emplace();
    Require(parts->level.emplace(params).Run() == JobResult::Ok, "The level's load", parts->log);
    parts->sound.GetSystem().WaitForLoads();
    const CampaignManager::sLevel* level = CampaignManager::Instance().FindLevel(params.levelId);
    Expect(*this, level != nullptr, "the catalogue has no level " + params.levelName);
    parts->host.ShowLoadingScreen(&params, level->movie, level->background, true);
    cLoadingScreen& loading = *parts->host.GetLoadingScreen();
    Expect(*this, FramesUntil([&] { return loading.GetShop() && IsActive(*loading.GetShop()); }),
           "the shop never opened");
    ShopScreen& shop = *loading.GetShop();
    shopHonour = Text(shop, "honourTotal");
    if (!buy.empty())
        Buy(shop, buy);
    Press(shop, "doneBtn");
    TapKey(Input::KeyId::Enter);
    LoadoutScreen& loadout = shop.GetLoadout();
    Expect(*this, IsActive(loadout), "the loadout did not follow the shop");
    for (int step = 0; step < 8 && !loadout.confirmed; ++step)
    {
        if (IsActive(loadout) && !loadout.GetQuestion())
            ChooseOnTheLoadout(loadout, wear);
        TapKey(Input::KeyId::Enter);
    }
    Expect(*this, loadout.confirmed, "the loadout was never confirmed");
    Expect(*this, FramesUntil([&] { return loading.IsReady() && loading.IsMovieOver(); }),
           "the loading screen never ended");
}

/// What the player has earned goes into the start, as the application gives it.
void CampaignRun::TakeProgress()
{
    ProfileSaveData saveData;
    parts->profiles.GetSaveData(saveData);
    params.unlocked = Names(saveData.unlocked);
    params.purchased = Names(saveData.purchased);
    for (const UnlocksManager::sUnlock& unlock : UnlocksManager::Instance().GetUnlocks())
        if (unlock.unlockedAtStart)
            params.unlocked.insert(unlock.id), params.purchased.insert(unlock.id);
    params.collectedSeals.Clear();
    if (const CampaignManager::sLevel* level = CampaignManager::Instance().FindLevel(params.levelId))
        for (const CampaignManager::sSeal& seal : level->seals)
            if (saveData.HasSeal(level->id.value, seal.name.value))
                params.collectedSeals.Add(seal.name);
    if (!params.snapshot)
        saveData.ClearQuickSave();
    parts->profiles.SetSaveData(std::uint32_t(kUser), saveData, true);
}

void CampaignRun::StoreCommentarySetting() const
{
    ProfileSettings settings = parts->profiles.MakeDefaultSettings();
    parts->profiles.GetSettings(settings);
    settings.flags =
        commentary ? settings.flags | ProfileSettings::kCommentary : settings.flags & ~ProfileSettings::kCommentary;
    parts->profiles.SetSettings(std::uint32_t(kUser), settings);
    parts->flow.bus.Dispatch();
}

void CampaignRun::StartPlay()
{
    TakeProgress();
    StoreCommentarySetting();
    parts->game.emplace(*parts->level->GetLevel(), params, parts->controller);
    LocalGame& game = *parts->game;
    parts->flow.game = &game;
    game.GetSimInterface().SetEventObserver([this](const Sim::cSimExternalEvent& event) {
        if (const auto* unlock = event.As<Sim::cUnlockItemEvent>(); unlock && IsScroll(unlock->unlock))
            scrollTicks.push_back(hashes.size());
        if (cGameScreen* screen = parts->host.GetGameScreen(); screen && screen->IsScreenActive())
            screen->OnExternalEvent(event);
    });
    parts->stage.emplace(*parts->choreographer, game, &parts->input, cCinematicStage::Role::HostOnly);
    parts->host.GetManager().DeactivateAll();
    parts->host.MakeGameScreen(params);
    cGameScreen& screen = *parts->host.GetGameScreen();
    screen.SetController(parts->host.GetCurrentController());
    parts->host.GetManager().ActivateForm(screen.GetScreenId());
    game.SetScreenHooks({[&screen](float dt, const Sim::sViewRect& view) { screen.FrameUpdate(dt, view); },
                         [&screen] { screen.StopAll(); }});
    parts->input.ForgetPresses();
    game.GetSimulation().SetViewport({{}, kViewport});
    game.Start();
    parts->flow.state = AppState::Playing;
    pilot.emplace(game.GetSimulation(), [this](const Input::sControllerState& record) { Step(record); });
}

void CampaignRun::Step(const Input::sControllerState& record)
{
    DismissNotices();
    parts->controller.state = record;
    parts->flow.bus.Dispatch();
    Game().FrameStep(kFrame);
    parts->host.Update(kFrame);
    parts->sound.Update(kFrame, Game().GetCurrentPacket()->cameraRect.Bounds().GetCentre(), kViewport * 0.5f);
    hashes.push_back(HashState(Simulation()));
}

/// A screen over play that holds the game is answered as the player would: the unlock notice by the map key that
/// it names (or by its button, which Enter focuses and then presses), the map and anything else by Escape.
void CampaignRun::DismissNotices()
{
    cGameScreen* screen = parts->host.GetGameScreen();
    for (int attempt = 0; attempt < 6 && screen; ++attempt)
    {
        const auto& active = parts->host.GetManager().GetActiveScreens();
        const UI::Screen* top = active.empty() ? nullptr : active.back();
        if (!top || top == screen->GetScreen() || top == screen->GetOverlay().GetScreen())
            return;
        if (top != screen->GetUnlockNotice().GetScreen())
            TapBetweenTicks(Input::KeyId::Escape);
        else if (attempt == 0)
            TapBetweenTicks(KeyFor(Input::GameControl::Map));
        else
            TapBetweenTicks(Input::KeyId::Enter);
    }
}

void CampaignRun::TapBetweenTicks(Input::KeyId key)
{
    for (const Input::EventKind kind : {Input::EventKind::KeyPress, Input::EventKind::KeyRelease})
        Send({.kind = kind, .user = kUser, .slot = Input::kKeyboardSlot, .key = std::uint32_t(key)});
    parts->host.Update(0.0f);
}

Input::KeyId CampaignRun::KeyFor(Input::GameControl control) const
{
    constexpr std::uint32_t kLastKey = 160;
    for (std::uint32_t key = 1; key < kLastKey; ++key)
        if (parts->input.GetControlForInputEvent({.kind = Input::EventKind::KeyRelease, .key = key}) == control)
            return Input::KeyId(key);
    throw std::runtime_error("no key is bound to the control");
}

/// The key and the answer come between two ticks, as a player's would within one frame; the screens take in the
/// question that the key opened before the answer comes.
void CampaignRun::SkipTheCinematic()
{
    TapBetweenTicks(Input::KeyId::Escape);
    TapBetweenTicks(Input::KeyId::Enter);
}

void CampaignRun::RestartFromTheCheckpoint()
{
    TapKey(Input::KeyId::Escape);
    const PauseDialog& pause = parts->host.GetGameScreen()->GetPauseDialog();
    Expect(*this, IsActive(pause), "the pause key opened no menu");
    Click(pause, "restartCheckpointBtn");
    // The question comes up on No.
    TapKey(Input::KeyId::Left);
    TapKey(Input::KeyId::Enter);
    Expect(*this, !IsActive(pause), "the pause menu stayed open");
}

bool CampaignRun::PlayOutTheEnd()
{
    const auto asked = [&] { return std::ranges::count(parts->flow.asked, TestAppFlow::Asked::EndLevel) > 0; };
    for (int tick = 0; tick < 60 * 20 && !asked(); ++tick)
        Step({});
    return asked();
}

/// The application's end of a level: its record, the loading screen of the end, and the front end's results.
void CampaignRun::EndLevel()
{
    levelEnd = sLevelEndRecord();
    levelEnd.endCode = std::uint32_t(Game().GetEndCode());
    if (levelEnd.IsFinished())
        levelEnd.endMovie = Simulation().State().result.movie;
    RecordCampaignResult(Simulation(), levelEnd);
    parts->flow.levelEnd = levelEnd;
    pilot.reset();
    parts->host.OnPlayEnded();
    parts->stage.reset();
    parts->flow.game = nullptr;
    parts->game.reset();
    parts->level.reset();
    parts->flow.state = AppState::LevelEnd;
    parts->host.ShowLoadingScreen(nullptr, levelEnd.endMovie, std::string(), false);
    cLoadingScreen& loading = *parts->host.GetLoadingScreen();
    Expect(*this, FramesUntil([&] { return loading.IsReady() && loading.IsMovieOver(); }), "the end never loaded");
    parts->choreographer.reset();
    parts->flow.state = AppState::FrontEnd;
    parts->host.ShowPostGameScreen(params, levelEnd);
    Frame();
}
