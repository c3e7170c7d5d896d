#include "contentbuild/textures/TextureWriter.h"
#include "profile/UnlocksManager.h"
#include "resources/TextureManager.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "util/LuaObject.h"

#include <gtest/gtest.h>

namespace
{

constexpr const char* kUnlockables = R"(
Unlockables = {
    Categories = { { id = "gadgets", shop = true }, { shop = true }, { id = "scrolls" } },
    EquipSlots = {
        { id = "slot_dart", equiptype = "throwable", radialpos = "dart", equip = true },
        { id = "slot_noise", radialpos = "noisemaker" },
    },
    Unlocks = {
        { id = "zeta", category = "gadgets", equipslot = "throwable", cost = 30, imagepreview = "zeta_small" },
        { id = "alpha", category = "gadgets", equipslot = "slot_noise", unlocked = true, loadout = false },
        { id = "zeta", category = "scrolls" },
        { category = "gadgets" },
        { id = "mid", category = "scrolls", level = "foundry" },
    },
}
)";

class UnlocksCatalogue : public ::testing::Test
{
protected:
    UnlocksCatalogue() { files.Write("unlockables.lua", kUnlockables); }

    static std::vector<cHashedString> Ids(const std::vector<UnlocksManager::sUnlock>& unlocks)
    {
        std::vector<cHashedString> ids;
        for (const UnlocksManager::sUnlock& unlock : unlocks)
            ids.push_back(unlock.id);
        return ids;
    }

    TestFiles files;
};

} // namespace

TEST_F(UnlocksCatalogue, FirstOfAnIdStaysAndEveryEntryCountsTowardsTheLoadOrder)
{
    const LogCapture log;
    const UnlocksManager unlocks;
    ASSERT_EQ(unlocks.GetUnlocks().size(), 3u);
    const UnlocksManager::sUnlock* zeta = unlocks.FindUnlock("zeta"_hash);
    ASSERT_NE(zeta, nullptr);
    EXPECT_EQ(zeta->category, "gadgets"_hash);
    EXPECT_EQ(zeta->imagePreviewTexture, cHashedString("textures/ui/zeta_small"));
    EXPECT_EQ(unlocks.FindUnlock("mid"_hash)->loadOrder, zeta->loadOrder + 3) << "the twin counted";
    EXPECT_TRUE(zeta->loadout);
    EXPECT_FALSE(unlocks.FindUnlock("alpha"_hash)->loadout);
    EXPECT_TRUE(unlocks.FindUnlock("alpha"_hash)->unlockedAtStart);
    EXPECT_EQ(unlocks.FindUnlock("nothing"_hash), nullptr);
    EXPECT_EQ(unlocks.GetCategories().size(), 2u);
    EXPECT_EQ(log.Count("'unlockables.lua': Unlocks entry 4 has no \"id\""), 1) << log.Text();
    EXPECT_EQ(log.Count("Categories entry 2 has no \"id\""), 1) << log.Text();
}

TEST_F(UnlocksCatalogue, CollectingKeepsTheFileOrder)
{
    const UnlocksManager unlocks;
    std::vector<UnlocksManager::sUnlock> found;
    unlocks.CollectUnlocks(found, {}, {}, {});
    EXPECT_EQ(Ids(found), (std::vector{"zeta"_hash, "alpha"_hash, "mid"_hash}));
    found.clear();
    unlocks.CollectUnlocks(found, "scrolls"_hash, "foundry"_hash, {});
    EXPECT_EQ(Ids(found), (std::vector{"mid"_hash}));
}

TEST_F(UnlocksCatalogue, RadialPositionComesFromTheSlotOfTheUnlocksId)
{
    const UnlocksManager unlocks;
    EXPECT_EQ(unlocks.FindRadialPosition("zeta"_hash), cHashedString()) << "an equip type names no one slot";
    EXPECT_EQ(unlocks.FindRadialPosition("alpha"_hash), "noisemaker"_hash);
    EXPECT_EQ(unlocks.FindRadialPosition("mid"_hash), cHashedString()) << "no slot";
    EXPECT_EQ(unlocks.FindRadialPosition("nothing"_hash), cHashedString());
}

TEST_F(UnlocksCatalogue, APackageAddsAndTakesAwayItsOwn)
{
    UnlocksManager unlocks;
    LuaObject package;
    ASSERT_TRUE(package.DoString(R"(Unlocks = { { id = "beta" }, { id = "alpha" } })"));
    unlocks.ReadUnlocks(package, {"pack"_hash});
    EXPECT_TRUE(unlocks.FindUnlock("beta"_hash)->tags.Contains("pack"_hash));
    EXPECT_FALSE(unlocks.FindUnlock("alpha"_hash)->tags.Contains("pack"_hash));
    unlocks.RemoveUnlocksWithTags({"pack"_hash});
    EXPECT_EQ(unlocks.FindUnlock("beta"_hash), nullptr);
    EXPECT_EQ(unlocks.GetUnlocks().size(), 3u);
}

TEST_F(UnlocksCatalogue, PicturesAreHeldForAsLongAsTheirUnlock)
{
    Rendering::TextureManager textures;
    files.Write("textures/ui/zeta_small", ContentBuild::EncodeTexture(ContentBuild::sImage(4, 4)));
    files.Write("textures/ui/beta", ContentBuild::EncodeTexture(ContentBuild::sImage(4, 4)));
    {
        UnlocksManager unlocks;
        LuaObject package;
        ASSERT_TRUE(package.DoString(R"(Unlocks = { { id = "beta", image = "beta" } })"));
        unlocks.ReadUnlocks(package, {"pack"_hash});
        EXPECT_EQ(textures.LoadedCount(), 2u);
        unlocks.RemoveUnlocksWithTags({"pack"_hash});
        EXPECT_EQ(textures.LoadedCount(), 1u) << "the package's picture went with its unlock";
    }
    EXPECT_EQ(textures.LoadedCount(), 0u);
}
