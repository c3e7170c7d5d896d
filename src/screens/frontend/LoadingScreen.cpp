#include "screens/frontend/LoadingScreen.h"

#include "screens/campaign/ShopScreen.h"

#include "input/InputEvent.h"
#include "profile/content/TipManager.h"
#include "screens/campaign/TovakUIConfig.h"
#include "screens/frontend/UIHost.h"
#include "session/AppFlow.h"
#include "sim/core/LevelStartParams.h"
#include "util/AppMessageBus.h"
#include "util/Log.h"

namespace
{

/// Shown from a tenth of its time to nine tenths, fading in and out around that.
WidgetTween MakeTipTween()
{
    WidgetTween tween;
    tween.duration = cLoadingScreen::kTipSeconds;
    tween.alpha.AddKey(0.0f, 0.0f);
    tween.alpha.AddKey(0.1f, 1.0f);
    tween.alpha.AddKey(0.9f, 1.0f);
    tween.alpha.AddKey(1.0f, 0.0f);
    return tween;
}

constexpr float kTipEase = 1.0f;

} // namespace

cLoadingScreen::cLoadingScreen(cUIHost& host)
    : UI::Form(host.GetManager()), host(host), skipDialog(host, true), tipTween(MakeTipTween())
{
    LoadScreen("LoadingScreen.dulo");
    BindWidget(movie, "movie");
    BindWidget(bg, "bg");
    BindWidget(tiptext, "tiptext");
    skipDialog.SetAnswerCallback([this](std::int32_t answer) { OnSkipAnswer(answer); });
}

cLoadingScreen::~cLoadingScreen()
{
    if (listenerId && cAppFlow::Exists())
        cAppFlow::Instance().GetMessageBus().RemoveListener(listenerId);
}

void cLoadingScreen::Start(sLevelStartParams* levelParams, const std::string& movieToPlay,
                           const std::string& background, bool shop)
{
    movieName = movieToPlay;
    backgroundName = background;
    if (levelParams)
    {
        params = levelParams;
        tipMode = std::uint32_t(levelParams->kind);
        tipLevel = levelParams->levelId;
    }
    offerShop = shop;
    ready = !shop;
}

bool cLoadingScreen::IsMovieOver() const
{
    return !movie.Get() || movie.Get()->IsFinished();
}

void cLoadingScreen::OnActivated()
{
    activatedAt = Clock::now();
    NextTip();
    listenerId =
        cAppFlow::Instance().GetMessageBus().AddListener([this](const sMessage& message) { OnAppMessage(message); });
    ShowBackground();
    if (offerShop)
    {
        shop = std::make_unique<ShopScreen>(host);
        shop->onClosed = [this] { OnShopClosed(); };
    }
    if (offerShop)
        shopDelay = UI::TovakUIConfig::Exists() ? UI::TovakUIConfig::Instance().general.levelLoadShopDelay : 0.0f;
    else if (!movieName.empty())
        PlayMovie();
}

void cLoadingScreen::ShowBackground()
{
    bg.SetVisible(!backgroundName.empty());
    if (!backgroundName.empty())
        bg.SetImage(backgroundName);
}

void cLoadingScreen::Update(float dt)
{
    UpdateTip(dt);
    UpdateShop(dt);
}

void cLoadingScreen::UpdateTip(float dt)
{
    if (tipTween.time > tipTween.duration)
        return NextTip();
    tipTween.time += dt;
    tipTween.Apply(tiptext, kTipEase);
}

/// A delay of 0 or less opens the shop at the first update.
void cLoadingScreen::UpdateShop(float dt)
{
    if (!offerShop)
        return;
    shopDelay -= dt;
    if (shopDelay <= 0.0f)
        OpenShop();
}

void cLoadingScreen::OpenShop()
{
    offerShop = false;
    shop->playerController = -1;
    shop->game = nullptr;
    shop->levelParams = params;
    shop->SetController(GetController());
    GetManager().ActivateForm(shop->GetScreenId());
}

void cLoadingScreen::OnShopClosed()
{
    if (!movieName.empty())
        PlayMovie();
    ready = true;
}

void cLoadingScreen::NextTip()
{
    const LocString tip = TipManager::Exists() ? TipManager::Instance().GetTip(tipMode, tipLevel) : LocString();
    tiptext.SetText(tip);
    tipTween.time = 0.0f;
    tipTween.Apply(tiptext, kTipEase);
}

void cLoadingScreen::PlayMovie()
{
    if (movie.Get())
        movie.Get()->Open(movieName.c_str());
    movie.SetVisible(true);
}

bool cLoadingScreen::IsMovieOpen() const
{
    return movie.Get() && movie.Get()->IsOpen();
}

void cLoadingScreen::PauseMovie(bool pause)
{
    if (movie.Get())
        movie.Get()->Pause(pause);
}

bool cLoadingScreen::OnRawInput(const Input::sInputEvent& event)
{
    if (!IsMovieOpen() || std::int32_t(event.user) != cAppFlow::Instance().GetActiveUser())
        return false;
    return skipDialog.OfferInput(event);
}

void cLoadingScreen::OnSkipAnswer(std::int32_t answer)
{
    switch (answer)
    {
    case SkipMovieDialog::kQuestionOpened:
        return PauseMovie(true);
    case SkipMovieDialog::kContinue:
        return PauseMovie(false);
    case SkipMovieDialog::kSkip:
        PauseMovie(false);
        if (movie.Get())
            movie.Get()->Stop();
        return movie.SetVisible(false);
    default:
        return;
    }
}

void cLoadingScreen::OnAppMessage(const sMessage& message)
{
    if (message.type == MessageType::OverlayActivated)
        OnOverlay(message);
    else if (message.type == MessageType::StorageChosen && IsMovieOpen())
        PauseMovie(false);
}

/// A package that came or went while loading takes the movie and the shop with it.
void cLoadingScreen::OnOverlay(const sMessage& message)
{
    if (IsMovieOpen())
        PauseMovie(message.arguments[0] == 1);
    if (!cAppFlow::Instance().HasContentChanged())
        return;
    movieName.clear();
    if (movie.Get())
        movie.Get()->Stop();
    if (shop && shop->IsScreenActive())
        shop->Close();
}

void cLoadingScreen::OnDeactivated()
{
    cAppFlow::Instance().GetMessageBus().RemoveListener(std::exchange(listenerId, 0));
    if (bg.Get() && bg.Get()->HasLoadedTextures())
        bg.Get()->ReleaseTextures();
    const std::chrono::duration<double> shown = Clock::now() - activatedAt;
    LogError(LogChannel::Load, "Total Loading Screen Time: %f seconds", shown.count());
    tipMode = kIdleTipMode;
    if (movie.Get())
        movie.Get()->Stop();
    movie.SetVisible(false);
    movieName.clear();
    offerShop = false;
    params = nullptr;
    ready = true;
}
