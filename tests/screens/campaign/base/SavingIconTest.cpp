#include "presentation/scene/VendrillsRenderer.h"
#include "rendering/device/Batches.h"
#include "screens/campaign/base/PlayStage.h"
#include "support/gpu/ReferenceImage.h"

#include <gtest/gtest.h>

namespace
{

/// The lower right corner of the screen, where the item in hand and the icon of a save stand.
constexpr int kCornerLeft = 960;
constexpr int kCornerTop = 520;
constexpr int kCornerWidth = 320;
constexpr int kCornerHeight = 200;

/// As a checkpoint saves the player's progress, the icon of the save shows beside the item in hand.
TEST(SavingIcon, ShowsBesideTheItemInHand)
{
    PlayStage play("foundry", TestGame::Start::ByCaller);
    play.Frames(10);
    const Picture screen = play.DrawScreens([] {
        Rendering::DrawBusyIcon(1.0f);
        FGraphics::FlushBatch();
    });
    const Picture corner = screen.Cut(kCornerLeft, kCornerTop, kCornerWidth, kCornerHeight);
    EXPECT_EQ(MismatchFromReference(corner, "screens/campaign/base", "saving_icon"), "");
}

} // namespace
