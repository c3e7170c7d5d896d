#include "ui/Form.h"

#include "input/InputEvent.h"
#include "ui/ScreenManager.h"
#include "ui/Widget.h"
#include "util/StringUtil.h"

namespace UI
{

Form::~Form()
{
    if (Screen* screen = GetScreen())
        EraseListener(screen->GetListeners(), *this);
    manager->QueueDestroy(screenId);
}

bool Form::HandleEvent(const UIEvent& event)
{
    switch (event.kind)
    {
    case UIEventKind::Activated:
        OnActivated();
        return true;
    case UIEventKind::Deactivated:
        OnDeactivated();
        return true;
    case UIEventKind::ScreenUpdate:
        Update(static_cast<const UIEvent_ScreenUpdate&>(event).dt);
        return true;
    case UIEventKind::Command:
        OnCommand(static_cast<const UIEvent_Command&>(event).text);
        return true;
    case UIEventKind::RawInput: {
        const Input::sInputEvent& input = static_cast<const UIEvent_RawInput&>(event).input;
        controller = static_cast<std::int32_t>(input.slot);
        return OnRawInput(input);
    }
    default:
        return false;
    }
}

Screen* Form::LoadScreen(std::string_view name)
{
    manager->Load(name);
    screenId = manager->CreateForm(cHashedString(name));
    Screen* screen = GetScreen();
    if (screen)
        AddListener(screen->GetListeners(), *this);
    return screen;
}

Screen* Form::GetScreen() const
{
    return screenId == kNoScreen ? nullptr : manager->GetScreen(screenId);
}

bool Form::IsVisible() const
{
    const Screen* screen = GetScreen();
    return screen && screen->IsVisible();
}

void Form::SetVisible(bool visible) const
{
    if (Screen* screen = GetScreen())
        screen->SetVisible(visible);
}

bool Form::IsScreenActive() const
{
    const Screen* screen = GetScreen();
    return screen && screen->IsActive();
}

void Form::SetController(std::int32_t slot)
{
    controller = slot;
    primaryUser = slot == -1 || slot == static_cast<std::int32_t>(manager->GetCurrentSlot());
    keyboardDriven = slot == -1 || slot == static_cast<std::int32_t>(Input::kKeyboardSlot);
    if (Screen* screen = GetScreen())
        screen->SetIgnoredControllers(0);
}

bool Form::BindWidget(Widget& handle, const char* path) const
{
    sWidgetBindRequest request{.path = path, .screen = GetScreen()};
    return handle.Bind(request);
}

bool Form::BindWidgetIndexed(Widget& handle, const char* name, std::uint32_t index) const
{
    const std::string path = Util::Format("%s%u", name, index).substr(0, 127);
    return BindWidget(handle, path.c_str());
}

bool Form::BindWidgetFromTemplate(Widget& handle, const char* templateName, const char* instanceName) const
{
    sWidgetBindRequest request{
        .path = instanceName ? instanceName : "", .templateName = templateName, .screen = GetScreen()};
    return handle.Bind(request);
}

} // namespace UI
