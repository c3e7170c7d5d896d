#include "app/ShopOffer.h"

#include <gtest/gtest.h>

namespace
{

struct sShopCase
{
    const char* tag; ///< The level's one tag, or null for none.
    bool isRestart;
    bool completeOnNormal;
    PlayMode playMode;
    bool offered;
};

TEST(ShopOffer, FollowsTheLevelsTagsTheRestartAndThePlayersProgress)
{
    constexpr const char* kIfUncomplete = "no_loadout_if_uncomplete_on_normal";
    const sShopCase cases[] = {
        {nullptr, false, false, PlayMode::Normal, true},
        {nullptr, true, false, PlayMode::Normal, false},
        {"no_loadout", false, false, PlayMode::Normal, false},
        {kIfUncomplete, false, false, PlayMode::Normal, true},
        {kIfUncomplete, false, true, PlayMode::Normal, false},
        {kIfUncomplete, false, true, PlayMode::NewGamePlus, false},
        {"no_loadout_if_normal", false, false, PlayMode::Normal, true},
        {"no_loadout_if_normal", false, false, PlayMode::NewGamePlus, false},
        {"no_loadout_if_normal", false, false, PlayMode::Unset, false},
        {"some_other_tag", false, true, PlayMode::NewGamePlus, true},
    };
    for (const sShopCase& shop : cases)
    {
        cTagSet tags;
        if (shop.tag)
            tags.Add(cHashedString(shop.tag));
        EXPECT_EQ(OffersShopBefore(tags, shop.isRestart, shop.completeOnNormal, shop.playMode), shop.offered)
            << (shop.tag ? shop.tag : "no tag") << ", restart " << shop.isRestart << ", complete "
            << shop.completeOnNormal << ", mode " << int(shop.playMode);
    }
}

} // namespace
