#include "fx/FXInstance.h"
#include "game/HintView.h"
#include "sim/core/GameItem.h"
#include "sim/physics/PhysicsComponent.h"
#include "support/game/Pilot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

using Input::GameControl;

constexpr int kFramesToCallOut = 20;
constexpr int kFramesToFallSilent = 180; ///< A guard's words last two and a half seconds.

bool Overlaps(const AABB& a, const AABB& b)
{
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string Describe(const AABB& box)
{
    return "(" + std::to_string(int(box.min.x)) + ", " + std::to_string(int(box.min.y)) + ") to (" +
           std::to_string(int(box.max.x)) + ", " + std::to_string(int(box.max.y)) + ")";
}

bool IsTagged(const FX::FXInstance& effect, const char* tag)
{
    return effect.data.tags.Contains(cHashedString(tag));
}

/// In the workshop, the sentry and the keeper stand a step apart under the throw hint, and both see the player at
/// once: each calls out, and their words are written over their heads.
TEST(WorldTexts, TwoGuardsCallingAtOnceAreReadWholeOneOverTheOtherAndTheHintGivesWayToThem)
{
    HintView view("foundry");
    PlayStage& stage = view.Stage();
    Sim::cGameItem& sentry = stage.game.Item("sentry");
    Sim::cGameItem& keeper = stage.game.Item("keeper");
    sentry.PlaceInState({7700, 970}, {});
    keeper.PlaceInState({7800, 970}, {});
    for (Sim::cGameItem* guard : {&sentry, &keeper})
        guard->GetPhysics()->SetFacingRight(true);
    view.StandAt({7450, 940});
    for (Sim::cGameItem* guard : {&sentry, &keeper})
        guard->GetPhysics()->SetFacingRight(false);
    stage.Frames(kFramesToCallOut);

    const auto isACall = [](const FX::FXInstance& effect) { return IsTagged(effect, "guard_spotted"); };
    // Measured over the world alone: the hint that gives way to them would come back without them.
    const std::vector<AABB> calls =
        view.Lines(isACall, HintView::Hud::On, [&](const FX::FXInstance& effect) { return !isACall(effect); });
    view.Keep("workshop-calls");
    ASSERT_EQ(calls.size(), 2u) << "not two lines apart";
    const AABB& upper = calls[0];
    const AABB& lower = calls[1];
    constexpr float kLeeway = 2.0f; // Pixels: the same words, each whole, with the same letters at their ends.
    EXPECT_NEAR(upper.max.x - upper.min.x, lower.max.x - lower.min.x, kLeeway) << "one is not whole";
    EXPECT_NEAR(upper.max.y - upper.min.y, lower.max.y - lower.min.y, kLeeway) << "one is not whole";
    // Pixels between the lower's tallest letters and the upper's lowest: a third of a line, so that each reads as a
    // line of its own.
    constexpr float kApart = 8.0f;
    EXPECT_GE(lower.min.y - upper.max.y, kApart) << Describe(upper) << " over " << Describe(lower);

    const AABB hint = view.Cover("throw", HintView::Hud::On);
    view.Keep("workshop-calls-and-the-hint");
    EXPECT_FALSE(Overlaps(hint, upper) || Overlaps(hint, lower)) << "the hint is drawn across them";

    stage.Frames(kFramesToFallSilent);
    const AABB alone = view.Cover("throw", HintView::Hud::On);
    view.Keep("workshop-hint-after-the-calls");
    EXPECT_TRUE(Overlaps(alone, upper) || Overlaps(alone, lower)) << "the hint does not stand where they were";
}

/// Perched on the first of the cranes' hooks, the player looks back along the crane with the right stick: the view
/// over the cranes keeps its height, and the tower's hint stands clear of the item in hand at the bottom right.
TEST(WorldTexts, TheCranesHintStandsClearOfTheItemInHand)
{
    HintView view("foundry");
    PlayStage& stage = view.Stage();
    Pilot pilot(stage.Game().GetSimulation(), [&](const Input::sControllerState& record) {
        stage.game.Step(record);
        stage.host->Update(PlayStage::kFrame);
    });
    view.StandAt({10460, 940});
    constexpr int kFramesToPerch = 100;
    constexpr int kFramesToLook = 90;
    pilot.Tap(GameControl::Hook, 3).Wait(kFramesToPerch);
    ASSERT_EQ(pilot.State(), "perch"_hash) << pilot.Describe();
    pilot.Extras().axes[Input::kRightX] = -1.0f;
    pilot.Extras().axes[Input::kRightY] = -0.4f;
    pilot.Wait(kFramesToLook);

    const AABB item = view.ItemInHand();
    ASSERT_FALSE(item.IsEmpty()) << "the item in hand is not shown";
    const AABB cover = view.Cover("grapple", HintView::Hud::On);
    view.Keep("cranes-hint-and-the-item");
    ASSERT_FALSE(cover.IsEmpty()) << "the hint is not drawn";
    EXPECT_FALSE(Overlaps(cover, item)) << "drawn across the item in hand: " << Describe(cover);
}

/// At the scaffold's far end, looking back along it with the right stick, the ladder's hint below him comes by the
/// item in hand at the bottom right, and is not drawn across it.
TEST(WorldTexts, AHintGivesWayToTheItemInHand)
{
    HintView view("countinghouse");
    PlayStage& stage = view.Stage();
    Pilot pilot(stage.Game().GetSimulation(), [&](const Input::sControllerState& record) {
        stage.game.Step(record);
        stage.host->Update(PlayStage::kFrame);
    });
    view.StandAt({1550, 1012});
    constexpr int kFramesToLook = 90;
    pilot.Extras().axes[Input::kRightX] = -1.0f;
    pilot.Extras().axes[Input::kRightY] = -0.4f;
    pilot.Wait(kFramesToLook);

    const AABB item = view.ItemInHand();
    ASSERT_FALSE(item.IsEmpty()) << "the item in hand is not shown";
    ASSERT_TRUE(Overlaps(view.Cover("ladder"), item)) << "the hint does not come by the item from there";
    const AABB cover = view.Cover("ladder", HintView::Hud::On);
    view.Keep("scaffold-hint-by-the-item");
    EXPECT_FALSE(Overlaps(cover, item)) << "drawn across the item in hand: " << Describe(cover);
}

} // namespace
