#include "ui/toolkit/UITestSupport.h"

#include "contentbuild/ui/LayoutCompiler.h"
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

std::vector<std::uint8_t> CompileLayout(std::string_view source, std::uint32_t version)
{
    return ContentBuild::CompileLayoutText(source, version);
}

void InstallLayout(const TestFiles& files, std::string_view name, std::string_view source, std::uint32_t version)
{
    files.Write("ui/" + std::string(name), CompileLayout(source, version));
}

UIFixture::UIFixture(bool withGraphics)
    : graphics(withGraphics ? std::make_unique<TestGraphics>(files) : nullptr),
      animations(withGraphics ? std::make_unique<Animation::cAnimationManager>(false) : nullptr)
{
    files.Write("uisounds.lua",
                R"(Sounds = { { event = "navigate", sound = "nav" }, { event = "buttonclick", sound = "click" },
                                              { event = "buttonclick_back", sound = "back" } })");
    manager.GetSounds().Load();
}

std::unique_ptr<UI::Form> UIFixture::Show(std::string_view source, std::string_view name)
{
    InstallLayout(files, name, source);
    auto form = std::make_unique<UI::Form>(manager);
    form->LoadScreen(name);
    manager.ActivateForm(form->GetScreenId());
    manager.Update(0.0f);
    return form;
}

void UIFixture::Press(Input::EventKind kind, std::uint32_t key, std::uint32_t slot)
{
    manager.HandleInput({.kind = kind, .slot = slot, .key = key});
}

void UIFixture::Point(Input::EventKind kind, Vect2 at, std::uint32_t button)
{
    manager.HandleInput({.kind = kind,
                         .key = button,
                         .pointerX = static_cast<std::int32_t>(at.x * 1280.0f),
                         .pointerY = static_cast<std::int32_t>((1.0f - at.y) * 720.0f)});
}
