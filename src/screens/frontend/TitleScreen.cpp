#include "screens/frontend/TitleScreen.h"

#include "profile/CampaignManager.h"
#include "profile/ProfileManager.h"
#include "screens/frontend/FrontEndMusic.h"
#include "screens/frontend/MainMenuScreen.h"
#include "screens/frontend/UIHost.h"
#include "session/AppFlow.h"
#include "sound/FenkSound.h"
#include "ui/ScreenManager.h"

namespace
{

constexpr float kBirdsSetOff = 0.4f; ///< Of the birds' cycle, spent in place.

/// From just off the left edge to just off the right one, at the layer's own height.
void BuildDrift(WidgetTween& tween, const UI::Widget& layer)
{
    const float width = layer.GetSize().x;
    const float y = layer.GetAbsolutePosition().y;
    tween.duration = TitleScreen::kFogSeconds;
    tween.position.AddKey(0.0f, {-width / 2.0f, y});
    tween.position.AddKey(1.0f, {width / 2.0f + 1.0f, y});
}

/// One step of a looping tween: it starts again once past its duration.
void Advance(WidgetTween& tween, UI::Widget& widget, float dt)
{
    tween.time += dt;
    tween.Apply(widget, 0.0f);
    if (tween.time > tween.duration)
        tween.time = 0.0f;
}

/// The save data's current world, or null.
const CampaignManager::sWorld* FindCurrentWorld()
{
    ProfileSaveData saveData;
    if (!ProfileManager::Exists() || !CampaignManager::Exists() || !ProfileManager::Instance().GetSaveData(saveData))
        return nullptr;
    return CampaignManager::Instance().FindWorldWithTag(cHashedString(saveData.lastCampaign), saveData.lastWorld);
}

} // namespace

TitleScreen::TitleScreen(cUIHost& host) : UI::Form(host.GetManager()), host(host)
{
    LoadScreen(cUIHost::kTitleLayout);
    BindWidgets();
    start.SetVisible(true);
    mainMenu = std::make_unique<MainMenuScreen>(host, *this);
    BuildTweens();
}

TitleScreen::~TitleScreen() = default;

void TitleScreen::BindWidgets()
{
    BindWidget(start, "start");
    BindWidget(autosave, "autosave");
    BindWidget(logo, "logo");
    BindWidget(bg, "bg");
    continueBtn.onClick = [this](UI::Button&, const Input::sInputEvent& event) { OnContinue(event); };
    start.BindChild(continueBtn, "continueBtn");
}

void TitleScreen::BuildTweens()
{
    BindWidget(birds, "birds");
    UI::Widget birdsEnd;
    BindWidget(birdsEnd, "birdsEnd");
    const Vect2 from = birds.GetAbsolutePosition();
    birdsTween.duration = kBirdsSeconds;
    birdsTween.position.AddKey(0.0f, from);
    birdsTween.position.AddKey(kBirdsSetOff, from);
    birdsTween.position.AddKey(1.0f, birdsEnd.GetAbsolutePosition());
    BindWidget(fog, "fog");
    BuildDrift(fogTween, fog);
    BindWidget(fog2, "fog2");
    BuildDrift(fog2Tween, fog2);
}

void TitleScreen::OnActivated()
{
    listenerId = cAppFlow::Instance().GetMessageBus().AddListener([this](const sMessage& m) { OnAppMessage(m); });
    ApplyTweens();
    if (FenkSound::Exists())
        FenkSound::Instance().PlayKeyedEvent(kFrontEndMusicKey, "tovak/MUSIC/Frontend");
    if (returnedFromPlay)
    {
        HidePrompt();
        OpenMenu(GetController());
    }
    else
        ShowPrompt();
    UpdateBackground();
}

void TitleScreen::ApplyTweens()
{
    birdsTween.Apply(birds, 0.0f);
    fogTween.time += kFogSeconds / 2.0f;
    fogTween.Apply(fog, 0.0f);
    fog2Tween.Apply(fog2, 0.0f);
}

void TitleScreen::OnDeactivated()
{
    cAppFlow::Instance().GetMessageBus().RemoveListener(listenerId);
    GetManager().DeactivateForm(mainMenu->GetScreenId());
}

void TitleScreen::Update(float dt)
{
    Advance(birdsTween, birds, dt);
    Advance(fogTween, fog, dt);
    Advance(fog2Tween, fog2, dt);
}

void TitleScreen::ShowPrompt()
{
    autosave.SetVisible(false);
    start.SetVisible(true);
    logo.SetVisible(true);
    continueBtn.SetVisible(true);
    continueBtn.SetFocus();
}

void TitleScreen::HidePrompt()
{
    autosave.SetVisible(false);
    start.SetVisible(false);
    logo.SetVisible(false);
    continueBtn.SetVisible(false);
}

void TitleScreen::OnContinue(const Input::sInputEvent& event)
{
    if (mainMenu->IsScreenActive())
        return;
    HidePrompt();
    cAppFlow::Instance().LoadSettings(event.user);
    OpenMenu(static_cast<std::int32_t>(event.slot));
    UpdateBackground();
}

void TitleScreen::OpenMenu(std::int32_t controller)
{
    mainMenu->SetController(controller);
    GetManager().ActivateForm(mainMenu->GetScreenId());
}

void TitleScreen::UpdateBackground()
{
    UI::DuloImage* image = bg.Get();
    if (!image)
        return;
    const CampaignManager::sWorld* world = FindCurrentWorld();
    if (world && !world->menuBackground.empty())
        return image->SetImage(world->menuBackground.c_str());
    image->ReleaseTextures();
    image->ShowImage(cHashedString(kDefaultBackground));
}

void TitleScreen::OnAppMessage(const sMessage& message)
{
    if (message.type == MessageType::LoadFinished && message.arguments[1] == 0)
        UpdateBackground();
}
