#include "ui/toolkit/UITestSupport.h"

#include "ui/Screen.h"

#include <cstring>

std::string EmptyLayout(std::uint32_t version)
{
    std::string bytes(12, '\0');
    std::memcpy(bytes.data(), &version, sizeof version);
    return bytes;
}

TraceForm::TraceForm(UI::cScreenManager& manager, std::string_view layout, std::string& trace, std::string name)
    : Form(manager), trace(trace), name(std::move(name))
{
    LoadScreen(layout);
}

void TraceForm::Update(float /*dt*/)
{
    if (onUpdate)
        onUpdate();
}

bool TraceForm::OnRawInput(const Input::sInputEvent& /*event*/)
{
    trace += name + "? ";
    return takesInput;
}

Input::sInputEvent KeyPress(std::uint32_t key, std::uint32_t slot)
{
    return {.kind = Input::EventKind::KeyPress, .slot = slot, .key = key};
}
