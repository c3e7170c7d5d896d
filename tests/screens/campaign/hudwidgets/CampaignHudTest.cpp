#include "input/KeyIds.h"
#include "presentation/cinematics/Choreographer.h"
#include "profile/ProfileSettings.h"
#include "screens/campaign/GameScreenOverlay.h"
#include "screens/campaign/base/PlayStage.h"
#include "sim/core/Context.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "sim/output/SoundEvents.h"
#include "sim/output/UIEvents.h"
#include "sim/scripting/ActionList.h"
#include "sim/scripting/LevelResourceContext.h"
#include "support/Printers.h"
#include "ui/DuloScreen.h"
#include "ui/WidgetInstance.h"
#include "ui/widgets/Label.h"
#include "util/LuaObject.h"

#include <gtest/gtest.h>

namespace
{

/// The foundry under its campaign screen, started once the screen is up as the program starts it, past its opening;
/// events reach the HUD as the simulation raises them.
struct CampaignHud : testing::Test
{
    CampaignHud()
    {
        Presentation::Choreographer::Instance().Skip();
        play.Frame();
    }

    UI::WidgetInstance& Find(const char* path) const
    {
        auto& screen = dynamic_cast<UI::DuloScreen&>(*play.Screen().GetScreen());
        UI::WidgetList* container = nullptr;
        UI::WidgetInstance* found = UI::FindWidgetByPath(path, screen.GetRoots(), container);
        if (!found)
            throw std::runtime_error(std::string("no widget ") + path);
        return *found;
    }

    bool Shown(const char* path) const { return Find(path).IsVisible(); }
    std::string Text(const char* path) const
    {
        return dynamic_cast<const UI::DuloLabel&>(Find(path)).GetText().ToUtf8();
    }

    std::size_t TemplateMade() const
    {
        const auto& roots = dynamic_cast<UI::DuloScreen&>(*play.Screen().GetScreen()).GetRoots();
        return std::size_t(std::ranges::count_if(roots, [](const auto& root) { return root->IsMadeFromTemplate(); }));
    }

    void Label(Sim::UILabelKind kind, float duration = 0.0f, const char* text = "")
    {
        Sim::cUILabelEvent label;
        label.kind = kind;
        label.duration = duration;
        label.text = LocString::FromText(text);
        play.Raise(label);
    }

    // Key 4 as the player presses it: the HUD sees the key, and the player's controls its item control for a tick.
    void PressKeyFour()
    {
        const auto key = std::uint32_t(Input::KeyIdFromVirtualKey(Platform::KeyCode('4')));
        play.Send({.kind = Input::EventKind::KeyPress, .slot = Input::kKeyboardSlot, .key = key});
        Input::sControllerState held;
        held.Press(Input::GameControl::Item2);
        play.game.Step(held);
        play.game.Step();
    }

    PlayStage play{"foundry", TestGame::Start::ByCaller};
};

TEST_F(CampaignHud, EveryFrameFeedsThePortraitItemsAndButtonMap)
{
    play.Frame();
    EXPECT_TRUE(Shown("healthBar.life0.image"));
    EXPECT_TRUE(Shown("healthBar.life3.image"));
    EXPECT_FALSE(Shown("healthBar.life4.image")) << "the player is at his base health";
    EXPECT_TRUE(Shown("activeItemGrp.activeItem"));
    EXPECT_TRUE(Shown("buttonMap.pcMap")) << "no pad is connected";
    EXPECT_EQ(Text("buttonMap.controllerMap.A.label"), "Jump") << "the foundry names its buttons";
    EXPECT_EQ(Text("buttonMap.pcMap.ItemKey.label"), "Throw");
    EXPECT_TRUE(Shown("controller")) << "and shows the tutorial's text at the end of its opening";
    EXPECT_TRUE(Shown("controller.display.lstick"));
    EXPECT_FALSE(Shown("controller.display")) << "but no pad to a player on the keyboard";
    EXPECT_FALSE(Shown("buttonMap.controllerMap"));
    EXPECT_FALSE(Shown("activeItemGrp.yButton"));
    EXPECT_FALSE(Shown("farsightBar")) << "the thief has no energy to gauge";
    // The up place goes where the left place's x and the down place's y meet, beside the first key.
    EXPECT_POINT_NEAR(Find("radialMenu.item0").GetPosition(), -0.065f, -0.11f, 1e-6f) << "laid out for the keyboard";
}

TEST_F(CampaignHud, ItemKeysPickFromTheSelectorOfTheRunningGame)
{
    const Sim::cPlayerInventoryComponent& inventory = *play.Game().GetSimulation().GetPlayerItem(0)->GetInventory();
    const auto key = [](char c) { return std::uint32_t(Input::KeyIdFromVirtualKey(Platform::KeyCode(c))); };
    play.Send({.kind = Input::EventKind::KeyPress, .slot = Input::kKeyboardSlot, .key = key('4')});
    EXPECT_EQ(inventory.GetSelectedItem(), "noisemaker"_hash) << "the place below";
    EXPECT_TRUE(Shown("radialMenu"));
    play.Send({.kind = Input::EventKind::KeyPress, .slot = Input::kKeyboardSlot, .key = key('1')});
    EXPECT_EQ(inventory.GetSelectedItem(), "dart"_hash);
    play.Frames(120);
    EXPECT_FALSE(Shown("radialMenu")) << "it vanishes";
    EXPECT_TRUE(Shown("activeItemGrp"));
}

// A first start's loadout gives him the dart alone; key 4 then picks nothing. A noise maker that the level gives him
// goes to its own place below, beside the dart, and its label is that place's key.
TEST_F(CampaignHud, AnItemGainedInPlayTakesItsOwnPlaceAndThatPlacesKey)
{
    play.Game().ApplyLoadout({{"slot_gadget_a"_hash, "gadget"_hash, LocString(), "dart"_hash},
                              {"slot_gadget_b"_hash, "gadget"_hash, LocString(), {}}});
    Sim::cGameItem& player = *play.Game().GetSimulation().GetPlayerItem(0);
    const Sim::cPlayerInventoryComponent& inventory = *player.GetInventory();
    play.Frame();
    ASSERT_EQ(Text("activeItemGrp.activeItemKey"), "1");

    PressKeyFour();
    EXPECT_EQ(inventory.GetRadialItem("down"_hash), cHashedString()) << "a key gives nothing";

    Sim::ActionList gift;
    ASSERT_TRUE(
        Sim::LoadActionList(gift, LuaObject::Evaluate("{ { Type = 'equipitem', unlock = 'noisemaker' } }"), {}));
    Sim::ExecuteActionList(gift, Sim::Context::Of(player));
    play.Frame();
    EXPECT_EQ(inventory.GetRadialItem("up"_hash), "dart"_hash);
    EXPECT_EQ(inventory.GetRadialItem("down"_hash), "noisemaker"_hash);
    EXPECT_TRUE(Shown("radialMenu.item2.icon.image")) << "the open selector shows it as it arrives";
    EXPECT_TRUE(Shown("radialMenu.item0.icon.image"));
    play.Frames(120);
    EXPECT_EQ(inventory.GetSelectedItem(), "noisemaker"_hash);
    EXPECT_EQ(Text("activeItemGrp.activeItemKey"), "4");
}

// With the noise maker equipped first, it is in hand and labelled "1"; key 4 takes up the dart, labelled "4", in play
// as on the HUD.
TEST_F(CampaignHud, TheItemKeysFollowTheLoadoutsOrder)
{
    play.Game().ApplyLoadout({{"slot_gadget_a"_hash, "gadget"_hash, LocString(), "noisemaker"_hash},
                              {"slot_gadget_b"_hash, "gadget"_hash, LocString(), "dart"_hash}});
    const Sim::cPlayerInventoryComponent& inventory = *play.Game().GetSimulation().GetPlayerItem(0)->GetInventory();
    play.Frame();
    ASSERT_EQ(inventory.GetSelectedItem(), "noisemaker"_hash);
    EXPECT_EQ(Text("activeItemGrp.activeItemKey"), "1");

    PressKeyFour();
    play.Frames(120);
    EXPECT_EQ(inventory.GetSelectedItem(), "dart"_hash);
    EXPECT_EQ(Text("activeItemGrp.activeItemKey"), "4");
}

TEST_F(CampaignHud, SimulationEventsChangeTheHudAsTheirRowsSay)
{
    play.Screen().SetHudFlags(ProfileSettings{}); // As the player's stored settings do on activation.
    play.Raise(Sim::cUIGenericEvent("consumable_on_cooldown"_hash));
    play.Frame();
    EXPECT_NE(Find("activeItemGrp.activeItem.itemImg.image").GetColour(), UI::kOpaqueWhite) << "the flash";

    Sim::cScoreChangedEvent score;
    score.newScore = 100;
    score.newMultiplier = 2;
    score.reason = LocString::FromText("Sneak");
    score.position = {100.0f, 200.0f};
    score.shownPoints = 100;
    const std::size_t made = TemplateMade();
    play.Raise(score);
    EXPECT_TRUE(Shown("scoreGrp.bonusGrp"));
    EXPECT_EQ(Text("scoreGrp.bonusGrp.actionTxt0"), "Sneak");
    EXPECT_EQ(TemplateMade(), made + 1) << "a floater";

    Sim::cGenericFloaterEvent floater;
    floater.text = LocString::FromText("Hm?");
    floater.position = {10.0f, 10.0f};
    play.Raise(floater);
    EXPECT_EQ(TemplateMade(), made + 2);
    Label(Sim::UILabelKind::HideScores);
    EXPECT_FALSE(Shown("scoreGrp"));
    EXPECT_EQ(TemplateMade(), made) << "hiding the scores drops the floaters";
    play.Raise(floater);
    EXPECT_EQ(TemplateMade(), made);
    Label(Sim::UILabelKind::ShowScores);
    EXPECT_TRUE(Shown("scoreGrp"));

    Sim::cUIUpdateLabelEvent rename;
    rename.action = "set"_hash;
    rename.name = "abutton"_hash;
    rename.text = LocString::FromText("Leap");
    play.Raise(rename);
    EXPECT_EQ(Text("buttonMap.controllerMap.A.label"), "Leap");
    EXPECT_EQ(Text("buttonMap.pcMap.JumpKey.label"), "Leap");
    Label(Sim::UILabelKind::HideButtons);
    EXPECT_FALSE(Shown("buttonMap"));
    Label(Sim::UILabelKind::ShowButtons);
    EXPECT_TRUE(Shown("buttonMap"));

    Sim::cUIShowControllerEvent pad;
    pad.show = true;
    pad.buttons = cTagSet{"a"_hash, "lt"_hash};
    pad.text = LocString::FromText("Jump and aim");
    pad.duration = 2.0f;
    play.Raise(pad);
    play.Frame();
    EXPECT_TRUE(Shown("controller"));
    EXPECT_EQ(Text("controller.text"), "Jump and aim");
    EXPECT_TRUE(Shown("controller.display.lt"));
    EXPECT_FALSE(Shown("controller.display.b"));
    play.Frames(121);
    EXPECT_FALSE(Shown("controller"));

    Label(Sim::UILabelKind::Timer, 10.0f, "Run!");
    play.Frames(120);
    EXPECT_EQ(Text("alarm.alarmlabel"), "Run!");
    EXPECT_TRUE(Shown("alarm.alarmtimeout"));
}

TEST_F(CampaignHud, ASecondThrowWithinTheDartsCooldownFlashesTheItem)
{
    play.Screen().SetHudFlags(ProfileSettings{});
    const UI::WidgetInstance& icon = Find("activeItemGrp.activeItem.itemImg.image");
    Input::sControllerState throwing;
    throwing.Press(Input::GameControl::Throw);
    play.game.Step(throwing);
    play.game.Step();
    play.Frame();
    EXPECT_EQ(icon.GetColour(), UI::kOpaqueWhite) << "the first throw is allowed";
    play.game.Step(throwing);
    play.Frame();
    EXPECT_NE(icon.GetColour(), UI::kOpaqueWhite) << "the dart is cooling down";
}

TEST_F(CampaignHud, ScrollNoticeFollowsItsNarrationAndLiftsTheCaptions)
{
    HudNotification scroll;
    scroll.title = LocString::FromText("Scroll");
    scroll.sound = "tovak/HUD/objective";
    scroll.narrated = true;
    scroll.displayTime = 0.5f;
    HudNotificationPanel& panel = play.Screen().GetPanel(cCampaignGameScreen::kUnlockPanel);
    panel.Enqueue(scroll);
    play.Frame();
    EXPECT_NEAR(play.Screen().GetOverlay().GetCaption().GetPosition().y, 0.21f, 1e-6f);

    Sim::cSoundEvent started;
    started.command = Sim::SoundCommand::SpeechStarted;
    started.name = "tovak/HUD/objective";
    play.Raise(started);
    EXPECT_EQ(panel.Current()->narration, HudNotification::Narration::Playing);
    started.itemId = 3;
    started.command = Sim::SoundCommand::SpeechFinished;
    play.Raise(started);
    EXPECT_EQ(panel.Current()->narration, HudNotification::Narration::Playing) << "an item's speech";
    started.itemId = Sim::kNoItem;
    play.Raise(started);
    EXPECT_EQ(panel.Current()->narration, HudNotification::Narration::Finished);

    for (int frame = 0; frame < 120 && panel.Current(); ++frame)
        play.Frame();
    EXPECT_EQ(panel.Current(), nullptr);
    play.Frame();
    EXPECT_NEAR(play.Screen().GetOverlay().GetCaption().GetPosition().y, 0.107f, 1e-6f);
}

TEST_F(CampaignHud, PauseDuringAScrollsNarrationPausesThroughTheScrolls)
{
    HudNotification scroll;
    scroll.sound = "tovak/HUD/objective";
    scroll.narrated = true;
    scroll.narration = HudNotification::Narration::Playing;
    play.Screen().GetPanel(cCampaignGameScreen::kUnlockPanel).Enqueue(scroll);
    play.ReleaseControl(Input::GameControl::Pause);
    EXPECT_TRUE(play.Game().IsPaused());
}

TEST_F(CampaignHud, SettingsHideTheButtonMapAndTheScores)
{
    ProfileSettings settings;
    settings.flags = ProfileSettings::kButtonHelpHidden | ProfileSettings::kScoresHidden;
    play.Screen().SetHudFlags(settings);
    EXPECT_FALSE(Shown("buttonMap"));
    EXPECT_FALSE(Shown("scoreGrp"));
    settings.flags = 0;
    play.Screen().SetHudFlags(settings);
    EXPECT_TRUE(Shown("buttonMap"));
    EXPECT_TRUE(Shown("scoreGrp"));
}

} // namespace
