#pragma once

#include "input/InputEvent.h"
#include "input/KeyIds.h"
#include "platform/window/Gamepads.h"
#include "support/TestFiles.h"
#include "support/gpu/Picture.h"
#include "support/gpu/TestGraphics.h"
#include "ui/DuloScreen.h"
#include "ui/Form.h"
#include "ui/ScreenManager.h"
#include "ui/SoundInterface.h"
#include "ui/Widget.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// One active screen of a layout compiled from its Lua source, in a real screen manager over a real graphics
/// device at 1280 x 720. Input goes in through the manager as the game's does, and the UI sounds it plays are
/// kept by event name.
class WidgetScreen : private UI::SoundInterface
{
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    /// Writes what the layout needs into the installation before the device starts.
    using Preparation = std::function<void(const TestFiles&)>;

    explicit WidgetScreen(std::string_view layout, const Preparation& prepare = {});
    ~WidgetScreen() override;

    UI::DuloScreen& Screen() const;
    UI::cScreenManager& Manager() { return manager; }
    /// The instance at the path, which must be there.
    UI::WidgetInstance& Find(const char* path) const;
    template <class Instance>
    Instance& Get(const char* path) const
    {
        return dynamic_cast<Instance&>(Find(path));
    }
    bool Bind(UI::Widget& handle, const char* path) const { return form.BindWidget(handle, path); }
    /// A new instance of the template, put among the children of what `path` names, or among the roots.
    bool BindFromTemplate(UI::Widget& handle, const char* templateName, const char* path) const
    {
        return form.BindWidgetFromTemplate(handle, templateName, path);
    }
    void Focus(const char* path) const;
    bool HasFocus(const char* path) const;

    void Key(Input::EventKind kind, Input::KeyId key);
    void Pad(Input::EventKind kind, Platform::PadKey key, std::int32_t user = 0);
    /// A press, then its release.
    void TapKey(Input::KeyId key);
    void TapPad(Platform::PadKey key, std::int32_t user = 0);
    /// At a window pixel, with the left button.
    void Pointer(Input::EventKind kind, int x, int y);
    /// A move there, a press and a release.
    void Click(int x, int y);
    /// Where a point of the screen (0 to 1, y up) lies in the window.
    static std::pair<int, int> PixelOf(Vect2 point);

    /// One frame of the manager, drawn over black and read back.
    Picture Draw(float frameTime = kFrameTime);
    /// Takes the sounds played so far.
    std::vector<std::string> TakeSounds() { return std::exchange(sounds, {}); }

private:
    void PlaySound(const char* soundName) override { sounds.emplace_back(soundName); }
    void SetEnabled(bool /*enabled*/) override {}
    void Send(const Input::sInputEvent& event);

    TestFiles files;
    TestGraphics graphics;
    UI::cScreenManager manager;
    UI::Form form;
    std::vector<std::string> sounds;
};

/// How many pixels are not black.
int LitPixels(const Picture& picture);

/// Records the UI events that reach a widget instance, but for the focus's, handling none.
class EventLog : public UI::UIEventListener
{
public:
    explicit EventLog(UI::WidgetInstance& instance);
    ~EventLog() override;

    bool HandleEvent(const UI::UIEvent& event) override;
    /// Each event as its kind and payload, such as "5" or "8 (9, 10, -1)"; taken away.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

private:
    UI::WidgetInstance& instance;
    std::vector<std::string> events;
};
