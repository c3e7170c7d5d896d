#include "screens/campaign/GameScreen.h"

#include "screens/frontend/map/MapDialog.h"

#include "input/InputThread.h"
#include "presentation/cinematics/Choreographer.h"
#include "profile/ProfileManager.h"
#include "profile/UnlocksManager.h"
#include "profile/content/CommentaryManager.h"
#include "profile/online/TrophyManager.h"
#include "screens/campaign/GameScreenOverlay.h"
#include "screens/campaign/HudPlane.h"
#include "screens/campaign/ShopScreen.h"
#include "screens/campaign/hud/HudFloaterLabel.h"
#include "screens/frontend/CommentaryScreen.h"
#include "screens/frontend/PauseDialog.h"
#include "screens/frontend/ScrollsScreen.h"
#include "screens/frontend/UIHost.h"
#include "screens/frontend/UnlockAcquiredScreen.h"
#include "session/AppFlow.h"
#include "session/LocalGame.h"
#include "sim/core/Simulation.h"
#include "sim/output/UIEvents.h"
#include "sim/scripting/ExplorationManager.h"
#include "ui/ScreenManager.h"
#include "ui/UISoundTable.h"
#include "util/Log.h"

#include <algorithm>

using Sim::UILabelKind;

namespace
{

constexpr cHashedString kDisableMap{0x0C099E85};
constexpr cHashedString kEnableMap{0x137D9920};
constexpr cHashedString kOpenShop{0x88A564CD};

} // namespace

void cGameScreen::OnExternalEvent(const Sim::cSimExternalEvent& event)
{
    overlay->OnExternalEvent(event);
    ShowNotices(event);
    if (const auto* generic = event.As<Sim::cUIGenericEvent>())
    {
        if (generic->event == kDisableMap || generic->event == kEnableMap)
            SetMapEnabled(generic->event == kEnableMap);
        else if (generic->event == "show_loadout"_hash || generic->event == kOpenShop)
            OpenShop();
    }
    else if (const auto* label = event.As<Sim::cUILabelEvent>())
    {
        if (label->kind == UILabelKind::WorldLabel)
            AddWorldLabel(label->text, label->worldPosition);
        else if (label->kind == UILabelKind::HideHud)
            FadeOut(label->duration);
        else if (label->kind == UILabelKind::ShowHud)
            FadeIn(label->duration);
    }
}

void cGameScreen::FadeIn(float seconds)
{
    StartFade(seconds, 0.0f, 1.0f);
}

void cGameScreen::FadeOut(float seconds)
{
    StartFade(seconds, 1.0f, 0.0f);
}

/// A fade of no length lands on its end at once.
void cGameScreen::StartFade(float seconds, float from, float to)
{
    fade.keys.clear();
    fadeTime = 0.0f;
    if (seconds > 0.0f)
    {
        fade.AddKey(0.0f, from);
        fade.AddKey(seconds, to);
    }
    SetAlpha(seconds > 0.0f ? from : to);
}

void cGameScreen::StepFade(float dt)
{
    if (fade.IsEmpty())
        return;
    fadeTime += dt;
    float alpha = 1.0f;
    if (!fade.Evaluate(fadeTime, alpha) && fadeTime > 0.0f)
        fade.keys.clear();
    SetAlpha(alpha);
}

void cGameScreen::SetAlpha(float alpha)
{
    hudAlpha = alpha;
    if (UI::Screen* screen = GetScreen())
        screen->SetTint(Colour{1.0f, 1.0f, 1.0f, alpha}.ToBytes());
}

void cGameScreen::PostViewRect(Vect2 position, Vect2 size)
{
    // Not a number counts as the low end.
    const auto clamp = [](float value, float high) { return value > 0.0f ? std::min(value, high) : 0.0f; };
    const Vect2 clamped{clamp(position.x, kHudPlaneSize.x), clamp(position.y, kHudPlaneSize.y)};
    // Bounded by the clamped corner, so that the rectangle never leaves the plane.
    const Vect2 fitted{clamp(size.x, kHudPlaneSize.x - clamped.x), clamp(size.y, kHudPlaneSize.y - clamped.y)};
    sMessage message(MessageType::Viewport);
    message.SetPayload(Sim::sViewRect{clamped, fitted});
    cAppFlow::Instance().GetMessageBus().Post(message);
}

void cGameScreen::FrameUpdate(float dt, const Sim::sViewRect& view)
{
    if (!GetScreen() || !IsVisible())
        return;
    PlaceWorldLabels(view);
    UpdateHud(FrameSeconds(dt), view);
}

void cGameScreen::PlaceWorldLabels(const Sim::sViewRect& view) const
{
    for (const auto& label : worldLabels)
    {
        UI::WidgetInstance* instance = label->widget.GetInstance();
        const std::optional<Vect2> onPlane = WorldToViewUnit(view, label->position);
        if (!instance || !onPlane)
            continue;
        const Vect2 size = instance->GetSize();
        const Vect2 at{onPlane->x / kHudPlaneSize.x, onPlane->y / kHudPlaneSize.y - size.y};
        instance->SetPosition(at);
        const bool outside = at.x + size.x / 2.0f < 0.0f || at.x - size.x / 2.0f > 1.0f ||
                             at.y + size.y / 2.0f < 0.0f || at.y - size.y / 2.0f > 1.0f;
        instance->SetVisible(!outside);
    }
}

void cGameScreen::AddWorldLabel(const LocString& text, Vect2 worldPosition)
{
    auto label = std::make_unique<HudFloaterLabel>();
    HudFloaterLabel::Create(worldPosition, *this, *label, text);
    worldLabels.push_back(std::move(label));
}

void cGameScreen::ClearWorldLabels()
{
    worldLabels.clear();
}

void cGameScreen::OnAppMessage(const sMessage& message)
{
    if (message.type == MessageType::OverlayActivated)
        OnOverlayShown(message.arguments[0] == 1);
    else if (message.type == MessageType::ToggleHud)
        SetVisible(!IsVisible());
    else if (message.type == MessageType::SettingsChanged && message.arguments[0] == GetInputUser())
        RefreshSettings();
}

/// The platform's overlay over play pauses it: with the skip question over skippable cinematics, else the pause.
void cGameScreen::OnOverlayShown(bool shown)
{
    if (shown && !pause->IsScreenActive() && CanPause())
    {
        if (IsSkippablePlaying())
        {
            GetChoreographer()->SetPaused(true);
            skipMovie.SetController(GetController());
            GetManager().ActivateForm(skipMovie.GetScreenId());
        }
        else
            OpenPause(GetInputUser(), GetController());
    }
    if (cAppFlow::Exists() && cAppFlow::Instance().HasContentChanged())
        cAppFlow::Instance().RequestEndLevel();
}

void cGameScreen::OpenPause(std::int32_t user, std::int32_t controller)
{
    if (pause->IsScreenActive())
        return;
    pause->user = user;
    pause->SetController(controller);
    GetManager().ActivateForm(pause->GetScreenId());
}

void cGameScreen::OpenPauseWithScrolls(std::int32_t user, std::int32_t controller)
{
    OpenPause(user, controller);
    ScrollsScreen& scrolls = pause->GetScrolls();
    scrolls.user = user;
    scrolls.SetController(controller);
    GetManager().ActivateForm(scrolls.GetScreenId());
}

/// An unlock acquired or a commentary picked up shows its notice over the paused game.
void cGameScreen::ShowNotices(const Sim::cSimExternalEvent& event)
{
    if (const auto* unlock = event.As<Sim::cShowUnlockAcquiredEvent>())
        ShowUnlockAcquired(*unlock);
    else if (const auto* commentary = event.As<Sim::cShowCommentaryEvent>())
        ShowCommentary(*commentary);
}

/// The catalogue's texts and pictures of the unlock; the event's own when it names none.
void cGameScreen::ShowUnlockAcquired(const Sim::cShowUnlockAcquiredEvent& event)
{
    const UnlocksManager::sUnlock* unlock =
        UnlocksManager::Exists() ? UnlocksManager::Instance().FindUnlock(event.unlock) : nullptr;
    if (unlock)
    {
        const UnlocksManager::sCategory* category = UnlocksManager::Instance().FindCategory(unlock->category);
        const cHashedString band = category ? category->acquireBackground : cHashedString{};
        unlockNotice->Setup(unlock->displayName, unlock->displayDesc, unlock->image.c_str(), band, event.forceMap);
    }
    else
        unlockNotice->Setup(event.title, event.text, event.image.c_str(), event.background, event.forceMap);
    unlockNotice->SetController(GetController());
    GetManager().ActivateForm(unlockNotice->GetScreenId());
}

/// The catalogue's entry of the commentary; the event's own texts and pictures when it names none.
void cGameScreen::ShowCommentary(const Sim::cShowCommentaryEvent& event)
{
    const CommentaryManager::sCommentary* entry =
        CommentaryManager::Exists() ? CommentaryManager::Instance().FindCommentary(event.commentary) : nullptr;
    if (entry)
    {
        const CommentaryManager::sCategory* category = CommentaryManager::Instance().FindCategory(entry->category);
        using Image = CommentaryManager::sCommentary::Image;
        commentaryPopup->SetContent(category ? category->title : LocString(), entry->description,
                                    entry->images[Image::kImage].name, entry->images[Image::kImage2].name,
                                    entry->images[Image::kImage3].name);
    }
    else
        commentaryPopup->SetContent(event.title, event.text, event.image, event.image2, event.image3);
    commentaryPopup->SetController(GetController());
    GetManager().ActivateForm(commentaryPopup->GetScreenId());
}

void cGameScreen::OpenMap(std::int32_t user, std::int32_t controller)
{
    if (mapDialog->IsScreenActive())
        return;
    GetManager().GetSounds().Play(mapEnabled ? "map_open"_hash : "navigate_fail"_hash);
    if (!mapEnabled)
        return;
    mapDialog->SetController(controller);
    mapDialog->SetUser(user);
    GetManager().ActivateForm(mapDialog->GetScreenId());
}

void cGameScreen::SetMapEnabled(bool enabled)
{
    mapEnabled = enabled;
    if (LocalGame* game = GetGame(); game && game->GetSimulation().GetExplorationManager())
        game->GetSimulation().GetExplorationManager()->SetEnabled(enabled);
}

/// A second request while the shop is open changes nothing.
void cGameScreen::OpenShop()
{
    if (shop->IsScreenActive())
        return;
    SetVisible(false);
    SetPaused(true);
    shop->playerController = GetInputUser();
    shop->game = GetGame();
    shop->levelParams = nullptr;
    shop->onClosed = [this] { OnShopClosed(); };
    shop->SetController(GetController());
    GetManager().ActivateForm(shop->GetScreenId());
}

void cGameScreen::OnShopClosed()
{
    SetVisible(true);
    SetPaused(false);
}

void cGameScreen::SetHudFlags(const ProfileSettings& settings)
{
    const LocalGame* game = GetGame();
    const bool tips = !settings.Has(ProfileSettings::kTipsHidden) && game && !game->GetSimulation().IsLevelModeSet();
    overlay->GetTip().enabled = tips;
    if (!tips)
        HudTip::Hide(overlay->GetTip());
}

void cGameScreen::AwardTrophy(std::int32_t user, cHashedString trophy, ProfileSaveData& saveData) const
{
    const std::vector<std::uint32_t>& awarded = saveData.trophiesAwarded;
    if (saveData.everythingUnlocked || std::ranges::find(awarded, trophy.value) != awarded.end())
        return;
    AwardOnPlatform(user, trophy);
    saveData.AddTrophy(trophy.value);
}

void cGameScreen::AwardOnPlatform(std::int32_t user, cHashedString trophy)
{
    LogInfo(LogChannel::Game, "AwardTrophy -- %s", "UNK");
    if (TrophyManager::Exists())
        TrophyManager::Instance().AwardTrophy(std::uint32_t(user), trophy);
}

void cGameScreen::AddGamerPicture(ProfileSaveData& saveData, std::uint32_t picture)
{
    saveData.AddGamerPicture(picture);
}

/// At a level's end the trophies of the save data are awarded once more, in case the platform missed them.
void cGameScreen::AwardEarnedTrophiesAgain() const
{
    const LocalGame* game = GetGame();
    ProfileSaveData saveData;
    if (!game || !HasFinished(*game) || !TrophyManager::Exists() || !ReadPlayerSaveData(saveData))
        return;
    for (const std::uint32_t trophy : saveData.trophiesAwarded)
        TrophyManager::Instance().AwardTrophy(std::uint32_t(GetInputUser()), cHashedString{trophy});
}
