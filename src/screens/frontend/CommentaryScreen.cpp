#include "screens/frontend/CommentaryScreen.h"

#include "input/InputEvent.h"
#include "input/InputThread.h"
#include "platform/window/Gamepads.h"
#include "screens/campaign/GameScreen.h"
#include "screens/frontend/CommentaryPages.h"
#include "screens/frontend/NoticeKeys.h"
#include "screens/frontend/PauseMixes.h"
#include "screens/frontend/UIHost.h"
#include "ui/ScreenManager.h"

using Input::EventKind;
using Input::GameControl;
using Platform::PadKey;

namespace
{

void ShowPicture(const UI::Image& image, const std::string& name)
{
    if (UI::DuloImage* instance = image.Get())
        instance->SetImage(name.c_str());
    image.SetVisible(!name.empty());
}

} // namespace

CommentaryScreen::CommentaryScreen(cUIHost& host) : UI::Form(host.GetManager()), host(host)
{
    LoadScreen(kLayout);
    BindWidget(title, "title");
    BindWidget(desc, "desc");
    BindWidget(pageInfo, "pageInfo");
    BindWidget(single, "single");
    single.BindChild(image, "image");
    BindWidget(multi, "multi");
    multi.BindChild(image1, "image1");
    multi.BindChild(image2, "image2");
    multi.BindChild(image3, "image3");
    BindWidget(icon, "icon");
    acceptBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { Close(); };
    moreBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { OnMore(); };
    BindWidget(acceptBtn, "acceptBtn");
    BindWidget(moreBtn, "moreBtn");
}

void CommentaryScreen::SetContent(const LocString& titleText, const LocString& descText, const std::string& first,
                                  const std::string& second, const std::string& third)
{
    title.SetText(titleText);
    desc.SetText(descText);
    const bool several = !second.empty() || !third.empty();
    multi.SetVisible(several);
    if (several)
    {
        single.SetVisible(false);
        ShowPicture(image1, first);
        ShowPicture(image2, second);
        ShowPicture(image3, third);
        return;
    }
    single.SetVisible(!first.empty());
    if (UI::DuloImage* instance = image.Get(); instance && !first.empty())
        instance->SetImage(first.c_str());
}

void CommentaryScreen::OnActivated()
{
    if (owner)
    {
        owner->SetPaused(true);
        owner->SetVisible(false);
    }
    PushPauseMix();
    acceptBtn.SetVisible(true);
    ShowDescPage(0);
    const bool keyboardOrAny = GetController() == std::int32_t(Input::kKeyboardSlot) || GetController() == -1;
    if (keyboardOrAny && acceptBtn.IsVisible())
        acceptBtn.SetFocus();
    else if (UI::Screen* screen = GetScreen())
        screen->SetFocus(nullptr);
}

void CommentaryScreen::OnDeactivated()
{
    for (const UI::Image* picture : {&image, &image1, &image2, &image3})
        if (UI::DuloImage* instance = picture->Get(); instance && instance->HasLoadedTextures())
            instance->ReleaseTextures();
    PopPauseMix();
    if (owner)
    {
        owner->SetVisible(true);
        owner->SetPaused(false);
    }
}

void CommentaryScreen::ShowDescPage(std::int32_t page) const
{
    ShowDescriptionPage(desc, pageInfo, moreBtn, page);
}

void CommentaryScreen::OnMore() const
{
    ShowNextDescriptionPage(desc, pageInfo, moreBtn);
}

void CommentaryScreen::Close() const
{
    GetManager().DeactivateForm(GetScreenId());
}

bool CommentaryScreen::OnRawInput(const Input::sInputEvent& event)
{
    if (Input::IsControllerEvent(event))
    {
        if (event.kind == EventKind::PadPress && event.key == std::uint32_t(PadKey::A) && acceptBtn.HasFocus())
            if (UI::Screen* screen = GetScreen())
                screen->SetFocus(nullptr);
        return false;
    }
    return Input::IsKeyboardEvent(event) && OnKeyboardInput(event);
}

bool CommentaryScreen::OnKeyboardInput(const Input::sInputEvent& event)
{
    const GameControl control = host.GetInput().GetKeyboardController().GetControlForKey(Input::KeyId(event.key));
    return HandleNoticeKey(*this, acceptBtn, control, event);
}
