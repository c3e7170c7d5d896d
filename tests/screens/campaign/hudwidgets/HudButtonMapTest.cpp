#include "screens/campaign/hudwidgets/HudStage.h"

#include "game/HintView.h"
#include "sim/combat/TargetingComponent.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "sim/output/ReplayPacket.h"
#include "support/Folders.h"
#include "support/Printers.h"
#include "support/game/Pilot.h"
#include "ui/widgets/Label.h"
#include "util/StartupOptions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{

constexpr cHashedString kSet = "set"_hash;
constexpr cHashedString kButtonA = "abutton"_hash;
constexpr cHashedString kButtonB{0xD318ABB4};
constexpr cHashedString kButtonX{0x3AC92ACA};
constexpr cHashedString kButtonY{0x10F4194B};

class HudButtons : public testing::Test
{
protected:
    HudButtons()
    {
        map.SetLabel(kSet, kButtonA, LocString::FromText("Jump"));
        map.SetLabel(kSet, kButtonB, LocString::FromText("Hide"));
        map.SetLabel(kSet, kButtonX, LocString::FromText("Strike"));
        map.SetLabel(kSet, kButtonY, LocString::FromText("Throw"));
    }

    void Update(const Input::sControllerState& controller = {}) { map.Update(stage.Player(), controller); }

    HudStage stage;
    HudButtonMap& map = stage.form.buttonMap;
};

TEST_F(HudButtons, LabelEventsRenameTheirButtonsAndTheKeysThatFollowThem)
{
    EXPECT_EQ(stage.Text("buttonMap.controllerMap.A.label"), "Jump");
    EXPECT_EQ(stage.Text("buttonMap.pcMap.JumpKey.label"), "Jump");
    EXPECT_EQ(stage.Text("buttonMap.controllerMap.B.label"), "Hide");
    EXPECT_EQ(stage.Text("buttonMap.pcMap.ItemKey.label"), "Throw");
    EXPECT_EQ(stage.Text("buttonMap.pcMap.RMB.label"), "") << "B renames only B";

    map.SetLabel("clear"_hash, kButtonA, LocString::FromText("Other verb"));
    map.SetLabel(kSet, "nobutton"_hash, LocString::FromText("Other button"));
    EXPECT_EQ(stage.Text("buttonMap.controllerMap.A.label"), "Jump");
}

TEST_F(HudButtons, MouseLabelsFollowThePlayersSituation)
{
    Update();
    EXPECT_EQ(stage.Text("buttonMap.pcMap.LMB.label"), "Strike");
    EXPECT_EQ(stage.Text("buttonMap.pcMap.RMB.label"), "");
    EXPECT_FALSE(stage.Shown("buttonMap.pcMap.RMB")) << "a mouse button with nothing to do is not shown";

    Input::sControllerState modifiers;
    modifiers.SetFlag(Input::PointerFlag::ModifierA);
    modifiers.SetFlag(Input::PointerFlag::ModifierB);
    Update(modifiers);
    EXPECT_EQ(stage.Text("buttonMap.pcMap.LMB.label"), "Throw");
    EXPECT_EQ(stage.Text("buttonMap.pcMap.RMB.label"), "Throw");
    EXPECT_TRUE(stage.Shown("buttonMap.pcMap.RMB"));

    StartupOptions().invisible = true;
    Update(modifiers);
    StartupOptions().invisible = false;
    EXPECT_EQ(stage.Text("buttonMap.pcMap.RMB.label"), "Hide") << "hidden, with no tag target";
}

/// The game's player, whose always-aimed hook aims around him, and so always has him as its tag target.
std::string HookThatTagsItsThrower()
{
    std::ifstream file(BuiltDataFolder() + "/attributes/player.lua");
    std::stringstream attributes;
    attributes << file.rdbuf();
    std::string text = attributes.str();
    const std::string hook = "alwaysaiming = true";
    const std::size_t at = text.find(hook);
    EXPECT_NE(at, std::string::npos) << "the player's hook has changed";
    if (at != std::string::npos)
        text.insert(at + hook.size(), ", targetmode = 3");
    return "file{ path = \"attributes/player.lua\", text = [==[" + text + "]==] }";
}

TEST(HudTagButton, AHiddenPlayerWithATagTargetSeesTheTagText)
{
    HudStage stage(HookThatTagsItsThrower());
    HudButtonMap& map = stage.form.buttonMap;
    map.SetLabel(kSet, kButtonB, LocString::FromText("Hide"));
    StartupOptions().invisible = true;
    stage.level.Step();
    map.Update(stage.Player(), {});
    StartupOptions().invisible = false;
    ASSERT_TRUE(stage.Player().GetTargeting()->GetAlwaysAimingState().targetItemId != Sim::kNoItem);
    EXPECT_EQ(stage.Text("buttonMap.pcMap.RMB.label"), "Tag");
}

TEST_F(HudButtons, ControllerPictureBlinksTheAskedButtonsThenHides)
{
    HudControllerDisplay& display = stage.form.controller;
    EXPECT_FALSE(stage.Shown("controller"));
    display.ShowButtons(cTagSet{"a"_hash, "lt"_hash});
    display.showTimer = 2.0f;
    for (const char* picture : {"b", "x", "y", "lb", "rb", "rt", "lstick", "rstick", "dpad"})
        EXPECT_FALSE(stage.Shown((std::string("controller.display.") + picture).c_str())) << picture;

    display.Update(0.5f);
    EXPECT_TRUE(stage.Shown("controller"));
    EXPECT_TRUE(stage.Shown("controller.display.a"));
    EXPECT_TRUE(stage.Shown("controller.display.lt"));
    EXPECT_EQ(stage.Find("controller.display.a").GetColour().a, 255) << "halfway through the blink";
    display.Update(0.5f);
    EXPECT_EQ(stage.Find("controller.display.lt").GetColour().a, 0);
    display.Update(0.5f);
    display.Update(0.5f);
    EXPECT_TRUE(stage.Shown("controller"));
    display.Update(0.5f);
    EXPECT_FALSE(stage.Shown("controller")) << "after two seconds";

    display.ShowButtons(cTagSet{"nothing"_hash});
    EXPECT_FALSE(stage.Shown("controller.display.a"));
}

} // namespace
namespace
{

/// Perched on the first of the gate's hooks with Ctrl held and the pointer on the second, whatever is in hand: either
/// mouse button grapples the hook, and the key list says so, not that it throws.
TEST(HudAimingButtons, WithThePointerOnAHookBothMouseButtonsReadGrappleAndTheRightOneTakesIt)
{
    for (const cHashedString item : {"dart"_hash, "noisemaker"_hash})
    {
        SCOPED_TRACE(item.value);
        HintView view("foundry");
        PlayStage& stage = view.Stage();
        Sim::cGameItem& player = *stage.Game().GetSimulation().GetPlayerItem();
        Sim::cPlayerInventoryComponent& inventory = *player.GetInventory();
        inventory.AddToInventory(item, "up"_hash);
        inventory.SetItemCount(item, 3);
        inventory.SelectItem(item);
        Pilot pilot(stage.Game().GetSimulation(), [&](const Input::sControllerState& record) {
            stage.game.Step(record);
            stage.host->Update(PlayStage::kFrame);
        });
        view.StandAt({10460, 940});
        constexpr int kFramesToPerch = 100;
        constexpr int kFramesToAim = 30;
        pilot.Tap(Input::GameControl::Hook, 3).Wait(kFramesToPerch);
        ASSERT_EQ(pilot.State(), "perch"_hash) << pilot.Describe();

        const Sim::sViewRect& camera = stage.Game().GetCurrentPacket()->cameraRect;
        const Vect2 hook{11060.0f, 1500.0f}; // The second hook, where it is drawn below its point.
        const Vect2 part{(hook.x - camera.origin.x) / camera.size.x, (hook.y - camera.origin.y) / camera.size.y};
        pilot.Extras().SetPointer(int(1280.0f * part.x), int(720.0f * (1.0f - part.y)));
        pilot.Hold(Input::GameControl::Sneak).Wait(kFramesToAim);
        ASSERT_TRUE(player.GetTargeting()->IsAiming());
        for (const char* path : {"buttonMap.pcMap.LMB.label", "buttonMap.pcMap.RMB.label"})
        {
            UI::Label label;
            ASSERT_TRUE(stage.Screen().BindWidget(label, path));
            EXPECT_EQ(label.GetText().ToUtf8(), "Grapple") << path;
        }

        pilot.Extras().SetFlag(Input::PointerFlag::ButtonB);
        pilot.Until([&] { return pilot.State() == "pulled"_hash; }, 30);
    }
}

} // namespace
