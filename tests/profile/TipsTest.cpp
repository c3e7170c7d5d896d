#include "contentbuild/strings/TipsCompiler.h"
#include "profile/content/TipManager.h"
#include "support/Corruption.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "util/BinaryWriter.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace
{

using ContentBuild::sTipGroupRecord;

constexpr std::uint32_t kCampaignMode = 1;
constexpr std::uint32_t kChallengeMode = 2;

LocString Tip(const char* text)
{
    return LocString::FromText(text);
}

std::vector<std::uint8_t> TipsFile(const std::vector<sTipGroupRecord>& records, std::uint32_t version = 1)
{
    BinaryWriter writer;
    ContentBuild::WriteTips(writer, records, version);
    return writer.TakeBytes();
}

class Tips : public ::testing::Test
{
protected:
    void Load(const std::vector<sTipGroupRecord>& records, std::uint32_t version = 1)
    {
        files.Write("tips.dat", TipsFile(records, version));
        tips.emplace();
        tips->Load();
    }

    /// The texts of `count` requests.
    std::vector<std::string> Draw(std::uint32_t mode, cHashedString key, int count)
    {
        std::vector<std::string> drawn;
        for (int i = 0; i < count; ++i)
            drawn.push_back(tips->GetTip(mode, key).ToUtf8());
        return drawn;
    }

    TestFiles files;
    std::optional<TipManager> tips;
};

} // namespace

TEST_F(Tips, RecordsOfOneKeyFormOneGroupInFileOrder)
{
    Load({{"Campaign"_hash, {Tip("a"), Tip("b")}}, {"foundry"_hash, {Tip("x")}}, {"Campaign"_hash, {Tip("c")}}});
    ASSERT_EQ(tips->GetGroups().size(), 2u);
    EXPECT_EQ(tips->GetGroups()[0]->tips, (std::vector{Tip("a"), Tip("b"), Tip("c")}));
}

TEST_F(Tips, APairCyclesThroughItsWholePoolBeforeARepeat)
{
    Load({{"Campaign"_hash, {Tip("a"), Tip("b"), Tip("c")}},
          {"foundry"_hash, {Tip("x"), Tip("y")}},
          {"Sandbox"_hash, {Tip("s")}}});
    const std::vector<std::string> first = Draw(kCampaignMode, "foundry"_hash, 5);
    EXPECT_EQ(std::set(first.begin(), first.end()), (std::set<std::string>{"a", "b", "c", "x", "y"}));
    EXPECT_EQ(Draw(kCampaignMode, "foundry"_hash, 5), first) << "the same order again";
}

TEST_F(Tips, AKeyThatIsAlsoTheModesCountsOnce)
{
    Load({{"Campaign"_hash, {Tip("a"), Tip("b")}}});
    const std::vector<std::string> drawn = Draw(kCampaignMode, "Campaign"_hash, 4);
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 2u);
    EXPECT_EQ(drawn[0], drawn[2]);
}

TEST_F(Tips, TheFirstRequestForTheStartingPairFindsNothing)
{
    Load({{"Challenge"_hash, {Tip("a")}}});
    EXPECT_TRUE(tips->GetTip(kChallengeMode, {}).IsEmpty());
    EXPECT_EQ(tips->GetTip(kCampaignMode, "Challenge"_hash).ToUtf8(), "a");
    EXPECT_EQ(tips->GetTip(kChallengeMode, {}).ToUtf8(), "a");
    EXPECT_TRUE(tips->GetTip(7, "nothing"_hash).IsEmpty()) << "no mode beyond the names";
}

TEST_F(Tips, AnotherVersionGivesNoTips)
{
    const LogCapture log;
    Load({{"Campaign"_hash, {Tip("a")}}}, 2);
    EXPECT_TRUE(tips->GetGroups().empty());
    EXPECT_EQ(log.Count("Unexpected tip data: version 2 (expected 1)"), 1) << log.Text();
}

TEST_F(Tips, ADamagedFileGivesNoTips)
{
    const std::vector<std::uint8_t> good =
        TipsFile({{"Campaign"_hash, {Tip("a"), LocString::FromId(*sTextId::Parse("#tip"))}}, {"foundry"_hash, {}}});
    ExpectSurvivesCorruption(good, [&](std::span<const std::uint8_t> bytes) {
        files.Write("tips.dat", bytes);
        TipManager loaded;
        loaded.Load();
        loaded.GetTip(kCampaignMode, "foundry"_hash);
        return !loaded.GetGroups().empty();
    });
}
