#include "presentation/cinematics/Choreographer.h"
#include "profile/UnlocksManager.h"
#include "screens/campaign/base/PlayStage.h"
#include "screens/campaign/results/ResultsStage.h"
#include "screens/frontend/UnlockAcquiredScreen.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/physics/PhysicsComponent.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{

constexpr cHashedString kScrolls = "scrolls"_hash;
constexpr cHashedString kMap = "map_hint"_hash;
constexpr Vect2 kMapSpot{600.0f, 530.0f}; ///< A few steps into the foundry's street, where its map is found.

/// The game's own campaign: a level's finish unlocks what the campaign lists for it, and a scroll only a pick-up.
TEST(FoundItems, FinishingTheFoundryGivesItsRewardsButNoScrollThatWasNotPickedUp)
{
    ResultsStage stage(FrontEndStage::Data::Game, ResultsStage::Catalogues::Shipped);
    std::optional<UnlocksManager> unlocks;
    if (!UnlocksManager::Exists())
        unlocks.emplace();
    sLevelStartParams params = ResultsStage::Params("foundry");
    params.campaign = "default"_hash;
    stage.Make(params, ResultsStage::Record(1000));
    stage.Open();
    const ProfileSaveData saved = stage.Save();
    EXPECT_TRUE(saved.unlocked.contains("noisemaker"_hash.value)) << "the foundry's rewards";
    EXPECT_FALSE(saved.unlocked.contains("scroll_founder"_hash.value)) << "the letter lies in the street";

    // Nor does any other finish: what a campaign gives is never a scroll (new game plus is no catalogue entry).
    const UnlocksManager& catalogue = UnlocksManager::Instance();
    ASSERT_TRUE(catalogue.FindUnlock("scroll_founder"_hash));
    for (const CampaignManager::sCampaign& campaign : stage.campaigns->GetCampaigns())
        for (const CampaignManager::sLevelRewards& level : campaign.levels)
            for (const std::uint32_t id : level.unlocks)
            {
                const UnlocksManager::sUnlock* unlock = catalogue.FindUnlock(cHashedString(id));
                EXPECT_TRUE(!unlock || unlock->category != kScrolls) << "a finish that finds " << id;
            }
}

/// The map's notice, a few steps into the foundry, for a player who has not got the map and then for one who has.
TEST(FoundItems, TheMapsNoticeComesOnlyToAPlayerWithoutTheMap)
{
    const auto noticeAtTheMap = [](PlayStage& play) {
        play.host->MakeGlobalScreens();
        Presentation::Choreographer::Instance().Skip();
        play.Frame();
        play.Game().GetSimulation().GetPlayerItem()->GetPhysics()->SetPosition(kMapSpot, false);
        play.Frames(5);
        return play.Screen().GetUnlockNotice().IsScreenActive();
    };
    sLevelStartParams later;
    {
        PlayStage first;
        EXPECT_TRUE(noticeAtTheMap(first)) << "the first start";
        later = first.Game().GetStartParams();
    }
    ASSERT_FALSE(later.unlocked.contains(kMap));
    later.unlocked.insert(kMap); // As the profile gives it at a later start.
    PlayStage second(later);
    EXPECT_FALSE(noticeAtTheMap(second)) << "a later start";
    EXPECT_FALSE(second.Game().IsPaused());
}

} // namespace
