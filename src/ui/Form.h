#pragma once

#include "ui/UIEvent.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace UI
{

class cScreenManager;
class Screen;
class Widget;

/// The base of every game screen and dialog: it loads one layout through the manager, owns the screen made from
/// it by its id and listens to it.
class Form : public UIEventListener
{
public:
    static constexpr std::uint32_t kNoScreen = 0xFFFFFFFFu;

    explicit Form(cScreenManager& manager) : manager(&manager) {}
    /// Queues the screen for deletion at the manager's next update; it does not deactivate it.
    ~Form() override;

    bool HandleEvent(const UIEvent& event) override;
    virtual void OnActivated() {}
    virtual void OnCommand(const std::string& /*text*/) {}
    virtual void OnDeactivated() {}
    virtual void Update(float /*dt*/) {}
    virtual bool OnRawInput(const Input::sInputEvent& /*event*/) { return false; }

    /// Loads the layout and makes the form's screen; null when the manager made none.
    Screen* LoadScreen(std::string_view name);
    Screen* GetScreen() const;
    std::uint32_t GetScreenId() const { return screenId; }
    cScreenManager& GetManager() const { return *manager; }

    bool IsVisible() const;
    void SetVisible(bool visible) const;
    bool IsScreenActive() const;

    /// The device slot that drives the form; -1 for any.
    void SetController(std::int32_t slot);
    std::int32_t GetController() const { return controller; }
    /// Driven by any device, or by the input system's current one.
    bool IsPrimaryUser() const { return primaryUser; }
    /// Driven by any device, or by the keyboard and mouse; not by a pad.
    bool IsKeyboardDriven() const { return keyboardDriven; }

    bool BindWidget(Widget& handle, const char* path) const;
    bool BindWidgetIndexed(Widget& handle, const char* name, std::uint32_t index) const;
    /// A new instance of the template, named `instanceName` or a name of its own when that is null.
    bool BindWidgetFromTemplate(Widget& handle, const char* templateName, const char* instanceName) const;

private:
    cScreenManager* manager;
    std::uint32_t screenId = kNoScreen;
    std::int32_t controller = -1;
    bool primaryUser = false;
    bool keyboardDriven = false;
};

} // namespace UI
