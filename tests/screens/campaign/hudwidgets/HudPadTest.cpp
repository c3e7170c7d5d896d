#include "presentation/cinematics/Choreographer.h"
#include "screens/campaign/base/PlayStage.h"
#include "screens/frontend/FrontEndStage.h"
#include "support/gpu/ReferenceImage.h"
#include "support/screens/VirtualPad.h"
#include "ui/WidgetInstance.h"
#include "util/Message.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace
{

/// A pixel of a button's letter: the pad's pictures write them light on a dark disc.
bool IsLight(Colour32 colour)
{
    constexpr int kLight = 200;
    return colour.r > kLight && colour.g > kLight && colour.b > kLight;
}

/// The widgets that show a button's picture, and where it stands from their middle, as a part of the HUD's width.
const std::pair<const char*, float> kButtonPictures[] = {
    {"buttonMap.controllerMap.A", -0.045f}, {"buttonMap.controllerMap.B", -0.045f},
    {"buttonMap.controllerMap.X", -0.045f}, {"buttonMap.controllerMap.Y", -0.045f},
    {"activeItemGrp.yButton", 0.0f},        {"controller.display.lstick", 0.0f},
    {"controller.display.a", 0.0f},         {"controller.display.rt", 0.0f},
};

/// The foundry past its opening, as a player with a pad plugged in meets it.
struct HudPad : testing::Test
{
    HudPad()
    {
        FrontEndStage::LoadGlyphFonts();
        Presentation::Choreographer::Instance().Skip();
        play.Frames(5);
        play.host->OnMessage(sMessage(MessageType::ControllersChanged));
        play.Frames(5);
    }

    /// Where the middle of the widget at that path of the HUD draws, moved by `offset` of the HUD's width, in the
    /// picture's pixels from its top left.
    std::optional<Vect2> PixelOf(const char* path, float offset) const
    {
        UI::Widget widget;
        if (!play.Screen().BindWidget(widget, path) || !widget.IsVisible())
            return std::nullopt;
        const Vect2 centre = widget.GetAbsolutePosition();
        return Vect2{(centre.x + offset) * 1280.0f, (1.0f - centre.y) * 720.0f};
    }

    /// Whether the middle of a button's picture shows a letter on its disc: light pixels among darker ones, not one
    /// flat colour.
    static bool ShowsALetter(const Picture& picture, Vect2 middle)
    {
        constexpr int kReach = 5; // Pixels round the middle: inside the disc, and across the letter's strokes.
        int light = 0, dark = 0;
        for (int y = int(middle.y) - kReach; y <= int(middle.y) + kReach; ++y)
            for (int x = int(middle.x) - kReach; x <= int(middle.x) + kReach; ++x)
                ++(IsLight(picture.At(x, y)) ? light : dark);
        return light > 0 && dark > 0;
    }

    PlayStage play{"foundry", TestGame::Start::ByCaller};
    VirtualPad pad{play.input, play.bus};
};

/// The key list shows each face button, and the item in hand the button that uses it, lettered as the hints, the
/// shop and the results draw them; so does the pad picture that the opening leaves, "Walk, jump and run".
TEST_F(HudPad, TheKeyListTheItemInHandAndThePadPictureShowEachButtonWithItsLetter)
{
    ASSERT_TRUE(pad.IsConnected()) << SDL_GetError();
    // The pad picture's buttons blink: seen when they are lit.
    UI::Widget jump;
    ASSERT_TRUE(play.Screen().BindWidget(jump, "controller.display.a"));
    for (int frame = 0; frame < 60 && jump.GetInstance()->GetColour().a < 255; ++frame)
        play.Frame();
    const Picture picture = play.DrawScreens();
    if (const char* path = std::getenv("HUD_PICTURE"))
        picture.SavePng(path);
    for (const auto& [path, offset] : kButtonPictures)
    {
        SCOPED_TRACE(path);
        const std::optional<Vect2> middle = PixelOf(path, offset);
        ASSERT_TRUE(middle) << "not shown";
        EXPECT_TRUE(ShowsALetter(picture, *middle)) << "a blank disc";
    }
    EXPECT_EQ(MismatchFromReference(picture.Cut(0, 440, 1280, 280), "screens/campaign/hudwidgets", "hud_pad_keys"), "");
}

} // namespace
