#pragma once

#include "presentation/cinematics/CinematicInterface.h"
#include "screens/frontend/SkipMovieDialog.h"
#include "sim/output/ViewRect.h"
#include "ui/Form.h"
#include "util/AABB.h"
#include "util/AppMessageBus.h"
#include "util/Curve.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class cUIHost;
class CommentaryScreen;
class GameScreenOverlay;
class PauseDialog;
class ShopScreen;
class UnlockAcquiredScreen;
class LocalGame;
class MapDialog;
struct HudFloaterLabel;
struct ProfileSaveData;
struct ProfileSettings;

namespace Presentation
{
class Choreographer;
}

namespace Sim
{
class cSimEvent;
class cSimExternalEvent;
struct cShowCommentaryEvent;
struct cShowUnlockAcquiredEvent;
} // namespace Sim

/// The base of the screens over a level while it plays. It owns the overlay and the dialogs that open over play,
/// is the stage of the level's cinematics, turns the pause and map controls into their dialogs, pauses the game,
/// its cinematics, input and rumble together, fades the HUD and keeps world labels in place. The HUD is the
/// derived screen's.
class cGameScreen : public UI::Form, private Presentation::GameScreen
{
public:
    cGameScreen(cUIHost& host, std::string_view layout);
    ~cGameScreen() override;
    cGameScreen(const cGameScreen&) = delete;
    cGameScreen& operator=(const cGameScreen&) = delete;

    void OnActivated() override;
    void OnDeactivated() override;
    void Update(float dt) override;
    bool OnRawInput(const Input::sInputEvent& event) override;

    /// The level stops: at a death, or at its end.
    virtual void StopAll();
    /// The part of the HUD plane over which the world shows; clamped to the plane.
    virtual void PostViewRect(Vect2 position, Vect2 size);
    /// The only way play is paused: cinematics, the game (a nested count), fresh input and rumble together.
    virtual void SetPaused(bool paused);
    virtual void OnSimEvent(const Sim::cSimEvent& /*event*/) {}
    /// From the simulation, each event first to the overlay.
    virtual void OnExternalEvent(const Sim::cSimExternalEvent& event);
    virtual bool CanPause() const { return true; }
    virtual void SetHudFlags(const ProfileSettings& settings);
    /// Adds where the HUD draws over the world now, on the HUD plane: the texts in the air give way there.
    virtual void CollectHudAreas(std::vector<AABB>& /*areas*/) const {}

    /// Once a frame, paused or not, with the view of the game's current frame packet.
    void FrameUpdate(float dt, const Sim::sViewRect& view);

    void OpenPause(std::int32_t user, std::int32_t controller);
    void OpenPauseWithScrolls(std::int32_t user, std::int32_t controller);
    void OpenMap(std::int32_t user, std::int32_t controller);
    void SetMapEnabled(bool enabled);
    bool IsMapEnabled() const { return mapEnabled; }
    void FadeIn(float seconds);
    void FadeOut(float seconds);
    /// The HUD's opacity, 0 to 1, as the fades leave it.
    float GetHudAlpha() const { return hudAlpha; }
    void OpenShop();
    void AwardTrophy(std::int32_t user, cHashedString trophy, ProfileSaveData& saveData) const;
    /// The platform's half of an award; the caller records it in the save data.
    static void AwardOnPlatform(std::int32_t user, cHashedString trophy);
    static void AddGamerPicture(ProfileSaveData& saveData, std::uint32_t picture);

    GameScreenOverlay& GetOverlay() const { return *overlay; }
    PauseDialog& GetPauseDialog() const { return *pause; }
    MapDialog& GetMapDialog() const { return *mapDialog; }
    UnlockAcquiredScreen& GetUnlockNotice() const { return *unlockNotice; }
    CommentaryScreen& GetCommentaryPopup() const { return *commentaryPopup; }
    ShopScreen& GetShop() const { return *shop; }
    cUIHost& GetHost() const { return host; }
    /// The running game, or null.
    static LocalGame* GetGame();
    /// The user word of the running game's player; -1 without a game.
    static std::int32_t GetInputUser();
    /// The level was won, lost or left: end codes 1 to 3.
    static bool HasFinished(const LocalGame& game);

protected:
    virtual void UpdateHud(float dt, const Sim::sViewRect& view) = 0;
    /// Reached through `StopAll`: ends the level, or goes back to the last checkpoint.
    virtual void CheckGameOver() = 0;
    virtual void ResetHud() = 0;

    void RefreshSettings();
    /// The level's cinematics; null outside a level.
    static Presentation::Choreographer* GetChoreographer();

private:
    class CinematicImpl;

    bool IsDrawn() const override { return IsVisible(); }
    void SetDrawn(bool drawn) override { SetVisible(drawn); }

    void ListenToSimulation(bool listen);
    void OnAppMessage(const sMessage& message);
    void OnOverlayShown(bool shown);
    void OnSkipMovieAnswer(std::int32_t answer);
    void OnShopClosed();
    void ShowNotices(const Sim::cSimExternalEvent& event);
    void ShowUnlockAcquired(const Sim::cShowUnlockAcquiredEvent& event);
    void ShowCommentary(const Sim::cShowCommentaryEvent& event);
    void StartFade(float seconds, float from, float to);
    void StepFade(float dt);
    void SetAlpha(float alpha);
    void CheckNetworkAndContent() const;
    bool IsSkippablePlaying() const;
    void PlaceWorldLabels(const Sim::sViewRect& view) const;
    void AddWorldLabel(const LocString& text, Vect2 worldPosition);
    void ClearWorldLabels();
    void AwardEarnedTrophiesAgain() const;

    cUIHost& host;
    std::unique_ptr<GameScreenOverlay> overlay;
    std::unique_ptr<PauseDialog> pause;
    std::unique_ptr<UnlockAcquiredScreen> unlockNotice;
    std::unique_ptr<CommentaryScreen> commentaryPopup;
    std::unique_ptr<MapDialog> mapDialog;
    std::unique_ptr<ShopScreen> shop;
    SkipMovieDialog skipMovie;
    AppMessageBus::ListenerId listenerId = 0;
    std::unique_ptr<CinematicImpl> cinematics;
    std::vector<std::unique_ptr<HudFloaterLabel>> worldLabels;
    FloatCurve fade;
    float fadeTime = 0.0f;
    float hudAlpha = 1.0f;
    bool mapEnabled = true;
    bool listeningToSimulation = false;
    bool isStage = false;
};

/// The in-game screen of a level that no campaign lists: the base, with no HUD of its own.
class cSandboxGameScreen final : public cGameScreen
{
public:
    static constexpr const char* kLayout = "SandboxGameScreen.gfx";

    explicit cSandboxGameScreen(cUIHost& host) : cGameScreen(host, kLayout) {}

protected:
    void UpdateHud(float /*dt*/, const Sim::sViewRect& /*view*/) override {}
    void CheckGameOver() override {}
    void ResetHud() override {}
};
