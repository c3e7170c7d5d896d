#include "screens/frontend/IntroScreen.h"

#include "input/InputEvent.h"
#include "profile/ProfileManager.h"
#include "screens/frontend/UIHost.h"
#include "session/AppFlow.h"

cIntroScreen::cIntroScreen(cUIHost& host) : UI::Form(host.GetManager()), host(host)
{
    LoadScreen(cUIHost::kIntroLayout);
    BindWidget(introMovie, "introMovie");
    BindWidget(groupLoading, "groupLoading");
    BindWidget(esrbImg, "esrbImg");
}

void cIntroScreen::OnActivated()
{
    if (ProfileManager::Exists())
        ProfileManager::Instance().LoadSettings();
    groupLoading.SetVisible(false);
    esrbImg.SetVisible(false);
    if (phase == Phase::Movie && introMovie.Get())
        introMovie.Get()->Open(kMovie);
}

void cIntroScreen::Update(float /*dt*/)
{
    if (phase == Phase::Movie && !(introMovie.Get() && introMovie.Get()->IsOpen()))
        phase = Phase::WaitingForBoot;
    if (phase != Phase::WaitingForBoot)
        return;
    if (cAppFlow::Instance().GetState() == AppState::FrontEnd)
        host.ShowTitleScreen(false);
    else
        groupLoading.SetVisible(true);
}

bool cIntroScreen::OnRawInput(const Input::sInputEvent& event)
{
    if (!Input::IsAcceptReleased(event) && !Input::IsCancelReleased(event))
        return false;
    if (!introMovie.Get() || !introMovie.Get()->IsOpen() || phase != Phase::Movie)
        return false;
    introMovie.Get()->Stop();
    phase = Phase::WaitingForBoot;
    return true;
}
