#include "screens/campaign/base/PlayStage.h"
#include "support/gpu/ReferenceImage.h"

#include <gtest/gtest.h>

namespace
{

constexpr int kPastTheSlide = 190; // Frames: the picture slides in over three seconds.

/// The foundry's first start: the picture of its opening stands at the left between the notice of the objective and
/// the key hints, with the portrait and the objective's words clear of it.
TEST(Opening, TheFoundrysPictureLeavesTheHudClear)
{
    PlayStage play("foundry", TestGame::Start::ByCaller);
    play.Frames(kPastTheSlide);
    EXPECT_EQ(MismatchFromReference(play.DrawScreens(), "screens/campaign/base", "opening"), "");
}

} // namespace
