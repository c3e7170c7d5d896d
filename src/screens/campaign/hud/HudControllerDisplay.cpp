#include "screens/campaign/hud/HudControllerDisplay.h"

#include "screens/campaign/hud/HudWidgets.h"
#include "ui/Form.h"
#include "ui/Widget.h"
#include "ui/WidgetInstance.h"

namespace
{

constexpr std::array<const char*, HudControllerDisplay::kPictureCount> kPictureNames{
    "a", "b", "x", "y", "lb", "lt", "rb", "rt", "lstick", "rstick", "dpad"};

} // namespace

HudControllerDisplay::HudControllerDisplay()
{
    blink.alpha.AddKey(0.0f, 0.0f);
    blink.alpha.AddKey(0.5f, 1.0f);
    blink.alpha.AddKey(0.6f, 1.0f);
    blink.alpha.AddKey(1.0f, 0.0f);
}

void HudControllerDisplay::Bind(const UI::Form& screen)
{
    if (screen.BindWidget(controller, "controller"))
    {
        controller.BindChild(text, "text");
        if (controller.BindChild(display, "display"))
            for (std::size_t i = 0; i < kPictureCount; ++i)
                display.BindChild(pictures[i], kPictureNames[i]);
    }
    controller.SetVisible(false);
}

void HudControllerDisplay::ShowButtons(const cTagSet& buttons) const
{
    for (const UI::Widget& picture : pictures)
        if (const UI::WidgetInstance* instance = picture.GetInstance())
            picture.SetVisible(buttons.Contains(cHashedString(instance->GetName())));
}

void HudControllerDisplay::Update(float dt)
{
    if (showTimer > 0.0f)
    {
        controller.SetVisible(true);
        blink.time += dt;
        for (UI::Widget& picture : pictures)
            if (picture.IsVisible())
                blink.Apply(picture, 0.0f);
        if (blink.time > blink.duration)
            blink.time = 0.0f;
        showTimer -= dt;
        return;
    }
    if (controller.IsVisible())
        controller.SetVisible(false);
}
