#include "screens/campaign/shop/ShopStage.h"
#include "support/gpu/ReferenceImage.h"
#include "support/screens/VirtualPad.h"
#include "ui/widgets/Button.h"
#include "util/Message.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using Platform::PadKey;

/// The loadout before a level, with a pad alone.
struct LoadoutPad : testing::Test
{
    LoadoutPad()
    {
        FrontEndStage::LoadGlyphFonts();
        stage.menu.stage.host->OnMessage(sMessage(MessageType::ControllersChanged));
        stage.menu.app.bus.Dispatch();
    }
    void OpenLoadout()
    {
        stage.Open();
        stage.OpenLoadout();
        ASSERT_TRUE(stage.IsOpen(stage.shop->GetLoadout()));
    }
    void Press(PadKey key)
    {
        stage.menu.stage.TapPad(key);
        stage.menu.Pump();
    }
    UI::DuloButton& Button(const char* path) const
    {
        return static_cast<UI::DuloButton&>(FrontEndStage::Find(stage.shop->GetLoadout(), path));
    }
    /// The buttons shown, each with its caption.
    std::wstring Buttons() const
    {
        std::wstring shown;
        for (const char* path : {"detailsBtn", "backBtn", "nextBtn"})
            if (Button(path).IsVisible())
                shown += (shown.empty() ? L"" : L", ") + std::wstring(Button(path).GetText().c_str());
        return shown;
    }

    ShopStage stage;
    VirtualPad pad{stage.menu.stage.input, stage.menu.app.bus};
};

/// A caption as the pad shows it: its pad button, then the keyboard's words.
std::wstring Pad(const wchar_t* glyph, const char* caption)
{
    return glyph + Localised(caption);
}
std::wstring Listen()
{
    return Pad(L"|Y ", "#loadout_details") + L", ";
}
std::wstring Back()
{
    return Pad(L"|B ", "#dialog_back") + L", ";
}
std::wstring Next(const char* caption)
{
    return Pad(L"|A ", caption);
}

// Listen is there while the step's choice has an equipment log to hear: on the costume step only when a costume is
// the player's.
TEST_F(LoadoutPad, EachButtonLeadsWithItsPadButtonAndListenFollowsTheStepsChoice)
{
    ASSERT_TRUE(pad.IsConnected()) << SDL_GetError();
    OpenLoadout();
    EXPECT_EQ(Buttons(), Back() + Next("#loadout_skip")) << "on arrival";
    Press(PadKey::A);
    EXPECT_EQ(Buttons(), Listen() + Back() + Next("#loadout_next")) << "the dart";
    Press(PadKey::B);
    EXPECT_EQ(Buttons(), Back() + Next("#loadout_skip")) << "no costume is the player's";
    stage.Tap(Input::KeyId::Escape);

    ShopStage::Own({"costume_shadow"});
    OpenLoadout();
    Press(PadKey::A);
    EXPECT_EQ(Buttons(), Listen() + Back() + Next("#loadout_done")) << "the last of two steps";
    Press(PadKey::B);
    EXPECT_EQ(Buttons(), Listen() + Back() + Next("#loadout_next")) << "the costume worn";
}

// Back from the first gadget, the costume chosen on arrival is still the choice, with the buttons it had then: Listen
// for one with an equipment log, none for the Ash robe, which has none.
TEST_F(LoadoutPad, BackOnTheCostumeStepTheSameChoiceShowsTheButtonsOfArrival)
{
    ASSERT_TRUE(pad.IsConnected()) << SDL_GetError();
    struct sCase
    {
        const char* costume;
        bool listen;
    };
    for (const sCase& c : {sCase{"costume_ash", false}, sCase{"costume_shadow", true}})
    {
        ShopStage::Own({c.costume});
        OpenLoadout();
        const LoadoutScreen& loadout = stage.shop->GetLoadout();
        ASSERT_EQ(loadout.GetActiveSlots().at(0).equipped, cHashedString(c.costume));
        const std::wstring arrival = Buttons();
        EXPECT_EQ(arrival, (c.listen ? Listen() : L"") + Back() + Next("#loadout_next")) << c.costume;
        Press(PadKey::A);
        ASSERT_EQ(loadout.GetCurrentStep(), 1u);
        Press(PadKey::B);
        ASSERT_EQ(loadout.GetCurrentStep(), 0u);
        EXPECT_EQ(loadout.GetActiveSlots().at(0).equipped, cHashedString(c.costume));
        EXPECT_EQ(Buttons(), arrival) << c.costume;
        stage.Tap(Input::KeyId::Escape);
    }
}

// The second gadget's step of a fresh profile: the dart, worn in the first, is taken here.
TEST_F(LoadoutPad, LooksAsItShouldOnTheSecondGadgetsStep)
{
    ASSERT_TRUE(pad.IsConnected()) << SDL_GetError();
    OpenLoadout();
    Press(PadKey::A);
    Press(PadKey::A);
    ASSERT_EQ(stage.shop->GetLoadout().GetCurrentStep(), 2u);
    EXPECT_EQ(MismatchFromReference(stage.menu.stage.Draw(), "screens/campaign/shop", "loadout_pad"), "");
}

} // namespace
