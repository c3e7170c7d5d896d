#include "screens/frontend/UnlockAcquiredScreen.h"

#include "input/InputEvent.h"
#include "input/InputThread.h"
#include "platform/window/Gamepads.h"
#include "screens/campaign/GameScreen.h"
#include "screens/frontend/NoticeKeys.h"
#include "screens/frontend/PauseMixes.h"
#include "screens/frontend/UIHost.h"
#include "ui/ScreenManager.h"

using Input::EventKind;
using Input::GameControl;
using Platform::PadKey;

UnlockAcquiredScreen::UnlockAcquiredScreen(cUIHost& host) : UI::Form(host.GetManager()), host(host)
{
    LoadScreen(kLayout);
    acceptBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { Close(); };
    BindWidget(title, "title");
    BindWidget(desc, "desc");
    BindWidget(icon, "icon");
    BindWidget(band, "band");
    BindWidget(acceptBtn, "acceptBtn");
    BindWidget(mapTxt, "mapTxt");
}

void UnlockAcquiredScreen::Setup(const LocString& name, const LocString& description, const char* picture,
                                 cHashedString bandPicture, bool withMapHint)
{
    title.SetText(name);
    desc.SetText(description);
    if (UI::DuloImage* image = icon.Get())
        image->SetImage(picture);
    if (UI::DuloImage* image = band.Get(); image && bandPicture != cHashedString())
        image->ShowImage(bandPicture);
    mapHint = withMapHint;
}

void UnlockAcquiredScreen::OnActivated()
{
    if (owner)
    {
        owner->SetPaused(true);
        owner->SetVisible(false);
    }
    PushPauseMix();
    mapTxt.SetVisible(mapHint);
    acceptBtn.SetVisible(!mapHint);
    const bool keyboardDriven = GetController() == std::int32_t(Input::kKeyboardSlot);
    if (keyboardDriven && acceptBtn.IsVisible())
        acceptBtn.SetFocus();
    else if (UI::Screen* screen = GetScreen())
        screen->SetFocus(nullptr);
}

void UnlockAcquiredScreen::OnDeactivated()
{
    for (const UI::Image* image : {&icon, &band})
        if (UI::DuloImage* instance = image->Get())
            instance->ReleaseTextures();
    PopPauseMix();
    if (owner)
    {
        owner->SetVisible(true);
        owner->SetPaused(false);
    }
}

// Closed first: closing shows the game screen again, which the map, opened after, hides for as long as it is up.
void UnlockAcquiredScreen::OpenMapAndClose(const Input::sInputEvent& event)
{
    Close();
    if (owner)
        owner->OpenMap(event.user, std::int32_t(event.slot));
}

void UnlockAcquiredScreen::Close() const
{
    GetManager().DeactivateForm(GetScreenId());
}

bool UnlockAcquiredScreen::OnRawInput(const Input::sInputEvent& event)
{
    if (Input::IsControllerEvent(event))
        return OnPadInput(event);
    if (Input::IsKeyboardEvent(event))
        return OnKeyboardInput(event);
    return false;
}

bool UnlockAcquiredScreen::OnMapKey(const Input::sInputEvent& event)
{
    if (Input::IsReleaseEvent(event))
        OpenMapAndClose(event);
    return true;
}

bool UnlockAcquiredScreen::OnPadInput(const Input::sInputEvent& event)
{
    if (mapTxt.IsVisible() && event.key == std::uint32_t(PadKey::Back))
        return OnMapKey(event);
    if (acceptBtn.HasFocus() && event.kind == EventKind::PadPress && event.key == std::uint32_t(PadKey::A))
        if (UI::Screen* screen = GetScreen())
            screen->SetFocus(nullptr);
    return false;
}

bool UnlockAcquiredScreen::OnKeyboardInput(const Input::sInputEvent& event)
{
    const GameControl control = host.GetInput().GetKeyboardController().GetControlForKey(Input::KeyId(event.key));
    if (mapTxt.IsVisible() && control == GameControl::Map)
        return OnMapKey(event);
    return HandleNoticeKey(*this, acceptBtn, control, event);
}
