#include "screens/campaign/hudwidgets/HudStage.h"

#include "rendering/device/Batches.h"
#include "rendering/device/Graphics.h"
#include "rendering/device/RenderState.h"
#include "ui/DuloScreen.h"
#include "util/StartupOptions.h"
#include "util/StringUtil.h"

#include <stdexcept>

namespace
{

constexpr std::string_view kLevel = R"(
level{ min = { -2000, -1000 }, max = { 4000, 2000 }, mesh_cell_size = 1024 }
solid{ rect = { -2000, -1000, 6000, 1000 } }
player{ type = "player", at = { 0, 30 } }
)";

} // namespace

HudForm::HudForm(UI::cScreenManager& manager, const char* layout) : Form(manager)
{
    LoadScreen(layout);
    portrait.Bind(*this);
    inventory.Bind(*this);
    enemy.Bind(*this);
    score.Bind(*this);
    floaters.owner = this;
    alarm.Bind(*this);
    usingBar.Bind(*this);
    buttonMap.Bind(*this);
    for (std::size_t i = 0; const char* name : {"unlock", "objective", "seal", "style_unlock"})
        panels[i++].Bind(*this, name);
    controller.Bind(*this);
}

HudStage::HudStage(std::string_view extraLevel, const char* layout)
    : level(std::string(kLevel) + std::string(extraLevel), {.gameContent = true,
                                                            .prepareFiles =
                                                                [this](TestFiles& files) {
                                                                    graphics.emplace(files);
                                                                    files.Write("ui/empty.dulo", EmptyLayout());
                                                                }}),
      form(manager, layout)
{
    config.emplace();
    StartupOptions().noController = true;
    input.emplace(bus);
    manager.ActivateForm(form.GetScreenId());
    level.Step();
}

HudStage::~HudStage()
{
    input.reset();
    StartupOptions().noController = false;
}

void HudStage::PressKey(std::uint32_t key)
{
    Send({.kind = Input::EventKind::KeyPress, .slot = Input::kKeyboardSlot, .key = key});
    Send({.kind = Input::EventKind::KeyRelease, .slot = Input::kKeyboardSlot, .key = key});
}

void HudStage::RouteInputToItems()
{
    form.onInput = [this](const Input::sInputEvent& event) {
        return form.inventory.HandleInput(Player(), event, input->GetControlForInputEvent(event));
    };
}

Picture HudStage::Draw()
{
    FGraphics::BeginFrame();
    FGraphics::Clear(kBlack);
    FGraphics::FlushBatch();
    FGraphics::SetBlendMode(FGraphics::BlendMode::Alpha);
    FGraphics::SetAlphaTest(false);
    manager.Draw(0.0f, nullptr);
    Picture picture = Picture::OfBackBuffer();
    FGraphics::EndFrame();
    return picture;
}

UI::WidgetInstance& HudStage::Find(const char* path) const
{
    auto& screen = dynamic_cast<UI::DuloScreen&>(*form.GetScreen());
    UI::WidgetList* container = nullptr;
    UI::WidgetInstance* found = UI::FindWidgetByPath(path, screen.GetRoots(), container);
    if (!found)
        throw std::runtime_error(std::string("no widget ") + path);
    return *found;
}

std::string HudStage::Text(const char* path) const
{
    const auto* label = dynamic_cast<const UI::DuloLabel*>(&Find(path));
    if (!label)
        throw std::runtime_error(std::string("not a label: ") + path);
    return label->GetText().ToUtf8();
}
