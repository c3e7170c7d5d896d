#include "screens/campaign/hudwidgets/HudStage.h"

#include "sim/game/PlayerInventoryComponent.h"
#include "support/Printers.h"
#include "ui/DuloScreen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

/// Every operation of every group, with a press, the wheel and the frame's updates.
void DriveEverything(HudStage& stage, const Sim::sViewRect& view)
{
    HudForm& form = stage.form;
    Sim::cGameItem& player = stage.Player();
    Sim::cPlayerInventoryComponent& inventory = *player.GetInventory();
    stage.form.floaters.enabled = true;
    form.portrait.Update(view, player);
    form.enemy.Update(stage.level.Simulation(), view);
    form.alarm.SetOverride(stage.level.Simulation().GetTime(), 2.0f, LocString::FromText("Timed"));
    form.alarm.Update(*stage.level.Simulation().GetSensoryManager(), stage.level.Simulation().GetTime());
    form.usingBar.Update(stage.level.Simulation(), *player.GetUsable(), view);
    form.inventory.StartCooldownFlash();
    form.inventory.HandleInput(player, {.kind = Input::EventKind::Wheel, .key = Input::kWheelDown},
                               Input::GameControl::None);
    form.inventory.SelectByControl(inventory, Input::GameControl::Item4);
    form.inventory.radialMenu.SetInputDevice(true);
    form.inventory.radialMenu.SetInputDevice(false);
    form.score.AddScore(100, 1, 2, LocString::FromText("Sneak"));
    form.score.AddScore(-10, 2, 1, LocString::FromText("Seen"));
    form.floaters.AddPoints(LocString::FromText("Sneak"), 100, {10.0f, 10.0f});
    form.floaters.Add({}, LocString::FromText("Gone"), UI::kOpaqueWhite, 123456);
    form.buttonMap.SetLabel("set"_hash, "abutton"_hash, LocString::FromText("Jump"));
    form.controller.ShowButtons(cTagSet{"a"_hash});
    form.controller.showTimer = 0.5f;
    HudNotification notice;
    notice.displayTime = 0.0f;
    notice.sound = "no_such_sound";
    notice.narrated = true;
    for (HudNotificationPanel& panel : form.panels)
        panel.Enqueue(notice);
    for (int frame = 0; frame < 40; ++frame)
    {
        form.inventory.Update(0.1f, player);
        form.score.Update(0.1f);
        form.floaters.Update(0.1f, view, stage.level.Simulation());
        form.buttonMap.Update(player, {});
        form.controller.Update(0.1f);
        for (HudNotificationPanel& panel : form.panels)
            panel.Update(0.1f);
        stage.Frame(0.1f);
    }
}

bool IsFinite(Vect2 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y);
}

/// No position or transform of the screen's widgets is NaN or infinite.
void ExpectAllFinite(const UI::WidgetList& list)
{
    for (const auto& widget : list)
    {
        EXPECT_TRUE(IsFinite(widget->GetPosition())) << widget->GetName();
        for (const float entry : widget->GetTransform().m)
            EXPECT_TRUE(std::isfinite(entry)) << widget->GetName();
        if (widget->GetChildren())
            ExpectAllFinite(*widget->GetChildren());
    }
}

TEST(HudBadInput, LayoutWithoutWidgetsLeavesEveryGroupHarmless)
{
    HudStage stage("", "empty.dulo");
    DriveEverything(stage, stage.view);
    EXPECT_TRUE(stage.form.panels[0].queue.empty()) << "a notice of no time with no narration still ends";
    EXPECT_TRUE(stage.form.score.flyers.empty());
    EXPECT_TRUE(stage.form.floaters.floaters.empty());
    stage.Draw();
}

TEST(HudBadInput, ZeroOrNegativeConfigurationAndAViewWithoutSizeGiveNoNaN)
{
    for (const float value : {0.0f, -1.0f})
    {
        HudStage stage;
        stage.config->general.floaterDuration = value;
        stage.config->general.inventorySelectorVanishDelay = value;
        stage.config->general.itemCooldownFlashTime = value;
        DriveEverything(stage, {});
        DriveEverything(stage, stage.view);
        ExpectAllFinite(dynamic_cast<UI::DuloScreen&>(*stage.form.GetScreen()).GetRoots());
        EXPECT_EQ(stage.form.inventory.state, HudInventory::State::Closed) << value;
        stage.Draw();
    }
}

} // namespace
