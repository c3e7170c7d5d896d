#pragma once

#include "screens/campaign/hud/WidgetTween.h"
#include "screens/frontend/SkipMovieDialog.h"
#include "ui/Form.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/MoviePlayer.h"
#include "util/HashedString.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

class cUIHost;
class ShopScreen;
struct sLevelStartParams;
struct sMessage;

/// Covers a level's load, reload and end: a movie or a background picture under cycling tips, the shop before a
/// level, and a way to skip the movie. The application leaves the loading state once the screen is ready and its
/// movie is over.
class cLoadingScreen final : public UI::Form
{
public:
    static constexpr float kTipSeconds = 8.0f;
    /// The tips' mode while no level is named.
    static constexpr std::uint32_t kIdleTipMode = 2;

    explicit cLoadingScreen(cUIHost& host);
    ~cLoadingScreen() override;

    /// Before each activation. No parameters for a reload or a level's end; `offerShop` holds readiness back until
    /// the shop has closed.
    /// The shop's loadout writes into `params`, which the game is made from.
    void Start(sLevelStartParams* params, const std::string& movie, const std::string& background, bool offerShop);

    bool IsReady() const { return ready; }
    /// No movie is open, or its last frame shows.
    bool IsMovieOver() const;
    bool IsShopOffered() const { return offerShop; }
    /// The shop of the load under way; null when none was offered.
    ShopScreen* GetShop() const { return shop.get(); }

    void OnActivated() override;
    void OnDeactivated() override;
    void Update(float dt) override;
    bool OnRawInput(const Input::sInputEvent& event) override;

private:
    using Clock = std::chrono::steady_clock;

    void NextTip();
    void UpdateTip(float dt);
    void UpdateShop(float dt);
    void OpenShop();
    void OnShopClosed();
    void PlayMovie();
    void PauseMovie(bool pause);
    bool IsMovieOpen() const;
    void ShowBackground();
    void OnSkipAnswer(std::int32_t answer);
    void OnAppMessage(const sMessage& message);
    void OnOverlay(const sMessage& message);

    cUIHost& host;
    UI::MoviePlayer movie;
    UI::Image bg;
    UI::Label tiptext;
    Clock::time_point activatedAt;
    SkipMovieDialog skipDialog;
    std::string movieName;
    std::string backgroundName;
    bool offerShop = false;
    float shopDelay = 0.0f;
    bool ready = true;
    sLevelStartParams* params = nullptr;
    std::unique_ptr<ShopScreen> shop;
    std::uint32_t tipMode = kIdleTipMode;
    cHashedString tipLevel;
    WidgetTween tipTween;
    std::uint32_t listenerId = 0;
};
