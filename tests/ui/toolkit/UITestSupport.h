#pragma once

#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "ui/Form.h"
#include "ui/ScreenManager.h"

#include <functional>
#include <string>
#include <string_view>

/// A layout with no widgets, as its file's bytes.
std::string EmptyLayout(std::uint32_t version = 4);

/// A form over one layout that writes what happens to it into a trace.
class TraceForm : public UI::Form
{
public:
    TraceForm(UI::cScreenManager& manager, std::string_view layout, std::string& trace, std::string name);

    void OnActivated() override { trace += name + "+ "; }
    void OnDeactivated() override { trace += name + "- "; }
    void Update(float /*dt*/) override;
    bool OnRawInput(const Input::sInputEvent& event) override;

    std::function<void()> onUpdate;
    bool takesInput = false;

private:
    std::string& trace;
    std::string name;
};

/// Installed files, a log and a screen manager, silent.
struct UIFixture
{
    LogCapture log;
    TestFiles files;
    UI::cScreenManager manager{UI::sScreenManagerSettings{}};
};

Input::sInputEvent KeyPress(std::uint32_t key, std::uint32_t slot = Input::kKeyboardSlot);
