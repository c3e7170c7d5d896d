#include "ui/widgets/WidgetScreen.h"

#include "contentbuild/ui/LayoutCompiler.h"
#include "rendering/device/Graphics.h"
#include "rendering/device/RenderState.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

constexpr std::string_view kSounds = R"(
Sounds = {
    { event = "navigate", sound = "navigate" },
    { event = "buttonclick", sound = "buttonclick" },
    { event = "buttonclick_back", sound = "buttonclick_back" },
    { event = "tick", sound = "tick" },
}
)";

UI::sScreenManagerSettings SettingsWith(UI::SoundInterface& sounds)
{
    UI::sScreenManagerSettings settings;
    settings.sounds = &sounds;
    return settings;
}

const TestFiles& Written(const TestFiles& files, std::string_view layout, const WidgetScreen::Preparation& prepare)
{
    if (prepare)
        prepare(files);
    files.Write("uisounds.lua", kSounds);
    files.Write("ui/test.dulo", ContentBuild::CompileLayoutText(layout));
    return files;
}
} // namespace

WidgetScreen::WidgetScreen(std::string_view layout, const Preparation& prepare)
    : graphics(Written(files, layout, prepare)), manager(SettingsWith(*this), nullptr), form(manager)
{
    form.LoadScreen("test.dulo");
    manager.ActivateForm(form.GetScreenId());
    manager.Update(0.0f);
}

WidgetScreen::~WidgetScreen() = default;

UI::DuloScreen& WidgetScreen::Screen() const
{
    return dynamic_cast<UI::DuloScreen&>(*form.GetScreen());
}

UI::WidgetInstance& WidgetScreen::Find(const char* path) const
{
    UI::WidgetList* container = nullptr;
    UI::WidgetInstance* found = UI::FindWidgetByPath(path, Screen().GetRoots(), container);
    if (!found)
        throw std::runtime_error(std::string("no widget ") + path);
    return *found;
}

void WidgetScreen::Focus(const char* path) const
{
    Screen().SetFocus(&Find(path));
}

bool WidgetScreen::HasFocus(const char* path) const
{
    return Screen().GetFocus() == &Find(path);
}

void WidgetScreen::Send(const Input::sInputEvent& event)
{
    manager.HandleInput(event);
}

void WidgetScreen::Key(Input::EventKind kind, Input::KeyId key)
{
    Send({.kind = kind, .user = 0, .slot = Input::kKeyboardSlot, .key = std::uint32_t(key)});
}

void WidgetScreen::Pad(Input::EventKind kind, Platform::PadKey key, std::int32_t user)
{
    Send({.kind = kind, .user = user, .slot = 0, .key = std::uint32_t(key)});
}

void WidgetScreen::TapKey(Input::KeyId key)
{
    Key(Input::EventKind::KeyPress, key);
    Key(Input::EventKind::KeyRelease, key);
}

void WidgetScreen::TapPad(Platform::PadKey key, std::int32_t user)
{
    Pad(Input::EventKind::PadPress, key, user);
    Pad(Input::EventKind::PadRelease, key, user);
}

void WidgetScreen::Pointer(Input::EventKind kind, int x, int y)
{
    Send({.kind = kind,
          .user = 0,
          .slot = Input::kKeyboardSlot,
          .key = std::uint32_t(Platform::MouseButton::Left),
          .pointerX = x,
          .pointerY = y});
}

void WidgetScreen::Click(int x, int y)
{
    Pointer(Input::EventKind::PointerMove, x, y);
    Pointer(Input::EventKind::PointerPress, x, y);
    Pointer(Input::EventKind::PointerRelease, x, y);
}

std::pair<int, int> WidgetScreen::PixelOf(Vect2 point)
{
    return {int(point.x * kWidth), int((1.0f - point.y) * kHeight)};
}

Picture WidgetScreen::Draw(float frameTime)
{
    FGraphics::BeginFrame();
    FGraphics::Clear(kBlack);
    manager.Draw(frameTime, nullptr);
    Picture picture = Picture::OfBackBuffer();
    FGraphics::EndFrame();
    return picture;
}

int LitPixels(const Picture& picture)
{
    return static_cast<int>(std::ranges::count_if(picture.pixels, [](Colour32 c) { return c.r || c.g || c.b; }));
}

EventLog::EventLog(UI::WidgetInstance& instance) : instance(instance)
{
    UI::AddListener(instance.GetListeners(), *this);
}

EventLog::~EventLog()
{
    UI::EraseListener(instance.GetListeners(), *this);
}

namespace
{
std::string Describe(const UI::UIEvent& event)
{
    using Kind = UI::UIEventKind;
    char text[96];
    switch (event.kind)
    {
    case Kind::ValueChanged: {
        const auto& change = static_cast<const UI::UIEvent_ValueChanged&>(event);
        std::snprintf(text, sizeof text, "8 (%g, %g, %d)", change.oldValue, change.newValue, change.slot);
        return text;
    }
    case Kind::ListScroll: {
        const auto& scroll = static_cast<const UI::UIEvent_ListScroll&>(event);
        std::snprintf(text, sizeof text, "9 (%d, %d, %d, %d, %d)", scroll.previous, scroll.selected, scroll.before,
                      scroll.after, scroll.slot);
        return text;
    }
    case Kind::ListSelect:
        return "10 (" + std::to_string(static_cast<const UI::UIEvent_ListSelect&>(event).index) + ")";
    case Kind::GridSelect:
        return "11 (" + std::to_string(static_cast<const UI::UIEvent_GridSelect&>(event).index) + ")";
    default:
        return std::to_string(static_cast<std::uint32_t>(event.kind));
    }
}
} // namespace

bool EventLog::HandleEvent(const UI::UIEvent& event)
{
    if (event.kind != UI::UIEventKind::FocusLost && event.kind != UI::UIEventKind::FocusGained)
        events.push_back(Describe(event));
    return false;
}
