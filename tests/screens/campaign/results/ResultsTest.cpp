#include "profile/UnlocksManager.h"
#include "screens/campaign/ShopScreen.h"
#include "screens/campaign/results/ResultsStage.h"
#include "ui/widgets/Label.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{

using Result = Sim::cCampaignGameMode::CampaignResult;

struct Results : testing::Test
{
    static Result Run(std::uint32_t timeMs, std::int32_t honour)
    {
        Result result;
        result.completionTimeMs = timeMs;
        result.honour = honour;
        return result;
    }
    static std::wstring Text(const UI::Label& label) { return label.GetText().c_str(); }
    /// Runs the count-up to its end.
    void CountUp()
    {
        for (int frame = 0; frame < 60 * 12; ++frame)
            stage.menu.stage.Update();
    }

    ResultsStage stage;
};

TEST_F(Results, TheCommitAddsHonourFlooredAtZeroAndKeepsTheBetterTimeAndScore)
{
    struct sCase
    {
        std::int32_t resultHonour;
        std::uint32_t honour;
        std::uint32_t total;
    };
    for (const sCase& c : {sCase{2, 7, 7}, sCase{-9, 0, 5}})
    {
        ProfileSaveData start;
        start.AddHonour(5);
        start.RecordLevelResult(0, "l1"_hash.value, 95000, 600);
        stage.profiles->SetSaveData(0, start, true);
        stage.Make(ResultsStage::Params(), ResultsStage::Record(700, Run(101000, c.resultHonour))).CommitResult();
        const ProfileSaveData saved = stage.Save();
        EXPECT_EQ(saved.honour, c.honour) << c.resultHonour;
        EXPECT_EQ(saved.honourTotal, c.total) << c.resultHonour;
        std::int32_t score = 0;
        EXPECT_TRUE(saved.GetLevelScore("l1"_hash.value, &score, 0));
        EXPECT_EQ(score, 700);
        EXPECT_EQ(saved.levelResults[0].at("l1"_hash.value).bestTime, 95000u);
    }
}

TEST_F(Results, TheCommitGrantsTheLevelsAndTheRunsIdsClearsTheQuickSaveAndWritesOnce)
{
    ProfileSaveData start;
    start.quickSaveMode = 0;
    start.quickSaveLevel = "l1"_hash.value;
    stage.profiles->SetSaveData(0, start, false);
    sLevelEndRecord record = ResultsStage::Record(700);
    record.unlocked = {"r_unlock"_hash};
    record.grantedRewards = {"r_grant"_hash};
    stage.Make(ResultsStage::Params(), record);
    stage.Open();
    // With the store open, the profile is kept in its remote folder.
    const auto file = stage.menu.stage.files.Root() / "store" / "remote" / "users" / "savegame.sav";
    ASSERT_TRUE(std::filesystem::exists(file));
    const auto written = std::filesystem::last_write_time(file);
    ProfileSaveData saved = stage.Save();
    for (const char* id : {"u1", "p1", "r_unlock", "r_grant"})
        EXPECT_TRUE(saved.unlocked.contains(cHashedString(id).value)) << id;
    EXPECT_EQ(saved.purchased, (std::set<std::uint32_t>{"p1"_hash.value, "r_grant"_hash.value}));
    EXPECT_FALSE(saved.HasQuickSave());

    stage.menu.stage.host->GetManager().DeactivateForm(stage.screen->GetScreenId());
    stage.Open();
    EXPECT_EQ(stage.Save().levelResults[0].size(), 1u);
    EXPECT_EQ(std::filesystem::last_write_time(file), written) << "the second activation stores nothing";
}

TEST_F(Results, UnreadableSaveDataStoresNothing)
{
    stage.profiles.reset();
    stage.Make(ResultsStage::Params(), ResultsStage::Record(700, Run(1000, 3)));
    stage.Open();
    EXPECT_FALSE(
        std::filesystem::exists(stage.menu.stage.files.Root() / "store" / "remote" / "users" / "savegame.sav"));
}

TEST_F(Results, TheUploadSendsTheLevelAndTheCampaignTotalOfTheBestsUnderTheBusyBox)
{
    stage.Seed("overall_normal", 1400, {500, 900});
    stage.Make(ResultsStage::Params(), ResultsStage::Record(700));
    stage.Open();
    stage.Answer();
    EXPECT_EQ(stage.screen->GetUploadState(), CampaignPostGameScreen::Upload::Done);
    EXPECT_FALSE(stage.menu.stage.host->IsModalDialogOpen());
    ASSERT_TRUE(stage.OwnRow("l1_normal"));
    EXPECT_EQ(stage.OwnRow("l1_normal")->score, 700);
    ASSERT_TRUE(stage.OwnRow("overall_normal"));
    EXPECT_EQ(stage.OwnRow("overall_normal")->score, 1600);
    EXPECT_EQ(stage.OwnRow("overall_normal")->details, (std::vector<std::int32_t>{700, 900}));
}

TEST_F(Results, NewGamePlusReadsTheNormalColumnsThatItWrites)
{
    stage.Seed("overall_plus", 1400, {500, 900});
    stage.Make(ResultsStage::Params("l1", PlayMode::NewGamePlus), ResultsStage::Record(700));
    stage.Open();
    stage.Answer();
    ASSERT_TRUE(stage.OwnRow("overall_plus"));
    EXPECT_EQ(stage.OwnRow("overall_plus")->score, 1600) << "L2's best is kept";
    EXPECT_EQ(stage.OwnRow("l1_plus")->score, 700);
}

TEST_F(Results, ARankingAnswerWithNoOrSeveralEntriesUploadsThisRunAlone)
{
    stage.Seed("overall_normal", 1, {0, 0});
    stage.Seed("l1_normal", 1, {});
    for (const std::size_t entries : {0u, 2u})
    {
        const std::int32_t score = 700 + std::int32_t(entries) * 100;
        stage.Make(ResultsStage::Params(), ResultsStage::Record(score));
        std::vector<OnlineStats::RankingEntry> rows(entries);
        for (auto& row : rows)
            row.details = {{1, 5000}, {2, 900}};
        OnlineStats::GetRankingsTaskResult answer(OnlineStats::ResultSource::Platform, OnlineStats::ResultCode::Success,
                                                  0);
        answer.rows = &rows;
        stage.screen->OnRankingsReceived(answer);
        EXPECT_TRUE(stage.menu.stage.host->IsModalDialogOpen()) << "busy";
        stage.Answer();
        ASSERT_TRUE(stage.OwnRow("overall_normal"));
        EXPECT_EQ(stage.OwnRow("overall_normal")->score, score) << entries;
        EXPECT_EQ(stage.OwnRow("overall_normal")->details, (std::vector<std::int32_t>{score, 0})) << entries;
    }
}

TEST_F(Results, AScoreOfZeroSendsNothingAndShowsNoBox)
{
    stage.Make(ResultsStage::Params(), ResultsStage::Record(0));
    stage.Open();
    stage.Answer();
    EXPECT_EQ(stage.screen->GetUploadState(), CampaignPostGameScreen::Upload::None);
    EXPECT_FALSE(stage.menu.stage.host->IsModalDialogOpen());
    EXPECT_FALSE(stage.OwnRow("l1_normal"));
}

TEST_F(Results, AnUnavailableBoardShowsItsBox)
{
    stage.Make(ResultsStage::Params(), ResultsStage::Record(700));
    OnlineStats::GetRankingsTaskResult answer(OnlineStats::ResultSource::Service, OnlineStats::ResultCode::NotAvailable,
                                              0);
    stage.screen->OnRankingsReceived(answer);
    EXPECT_TRUE(stage.menu.stage.host->IsModalDialogOpen());
    EXPECT_EQ(stage.screen->GetUploadState(), CampaignPostGameScreen::Upload::None);
}

TEST_F(Results, TheRowsAddTheBonusesThatApplyUpToTheScore)
{
    stage.Make(ResultsStage::Params(), ResultsStage::Record(2450, ResultsStage::ExampleResult()));
    stage.Open();
    struct sRow
    {
        std::int32_t amount;
        bool applies;
        std::uint32_t icons;
    };
    const sRow expected[] = {{1750, true, 0}, {300, true, 3}, {100, true, 2}, {500, false, 1}, {300, true, 0}};
    for (std::size_t index = 0; index < CampaignPostGameScreen::kRowCount; ++index)
    {
        const CampaignPostGameScreen::sSummaryRow& row = stage.screen->GetRow(index);
        EXPECT_EQ(row.amount, expected[index].amount) << index;
        EXPECT_EQ(row.applies, expected[index].applies) << index;
        EXPECT_EQ(row.count, expected[index].icons) << index;
    }
    EXPECT_EQ(Text(stage.screen->GetRow(3).bonusAmount), L"0");
    const Colour32 gold{237, 213, 120, 255}, grey{127, 127, 127, 255};
    const auto colour = [&](const UI::Label& label) { return label.Get()->GetTextColour(); };
    EXPECT_EQ(colour(stage.screen->GetRow(0).bonusPer), gold);
    EXPECT_EQ(colour(stage.screen->GetRow(0).bonusAmount), gold);
    EXPECT_EQ(colour(stage.screen->GetRow(1).bonusAmount), gold);
    EXPECT_EQ(colour(stage.screen->GetRow(3).bonusPer), grey);
    EXPECT_EQ(colour(stage.screen->GetRow(3).bonusAmount), grey);
    CountUp();
    EXPECT_EQ(stage.screen->GetStage(), 10u);
    EXPECT_EQ(stage.screen->GetRunningTotal(), 2450);
}

// A row that multiplies says by what: what each guard is worth and how many it counts, then what it adds.
TEST_F(Results, EachRowShowsWhatItCountsAndWhatItAdds)
{
    stage.Make(ResultsStage::Params(), ResultsStage::Record(2450, ResultsStage::ExampleResult()));
    stage.Open();
    const std::pair<const wchar_t*, const wchar_t*> expected[] = {
        {L"1750", L"1750"}, {L"100 x 3", L"300"}, {L"50 x 2", L"100"}, {L"500", L"0"}, {L"300", L"300"}};
    for (std::size_t index = 0; index < CampaignPostGameScreen::kRowCount; ++index)
    {
        const CampaignPostGameScreen::sSummaryRow& row = stage.screen->GetRow(index);
        EXPECT_EQ(Text(row.bonusPer), expected[index].first) << index;
        EXPECT_EQ(Text(row.bonusAmount), expected[index].second) << index;
    }
}

// A level can end in the very tick in which a seal's points come in, after its result was made: the result counts
// the star of 1600, the results show the two of 2600. The shop before the next level offers what they counted up.
TEST_F(Results, TheShopOffersTheHonourThatTheResultsCountedUpWithPointsThatCameAfterTheResult)
{
    stage.Make(ResultsStage::Params(), ResultsStage::Record(2600, Run(90000, 1)));
    stage.Open();
    CountUp();
    const auto shown = [&](const UI::Form& form, const char* path) {
        return std::wstring(static_cast<UI::DuloLabel&>(FrontEndStage::Find(form, path)).GetText().c_str());
    };
    EXPECT_EQ(shown(*stage.screen, "levelHonor.countTxt"), L"2 / 9");

    UnlocksManager unlocks;
    ShopScreen shop(*stage.menu.stage.host);
    sLevelStartParams next = ResultsStage::Params("l2");
    shop.levelParams = &next;
    stage.menu.Open(shop);
    EXPECT_EQ(shown(shop, "honourTotal"), L"2");
    stage.menu.stage.host->GetManager().DeactivateForm(shop.GetScreenId());
    stage.menu.stage.Update();
}

TEST_F(Results, AScoreBelowTheBonusTotalStartsTheCountBelowZero)
{
    Result result;
    result.bonusTotal = 700;
    stage.Make(ResultsStage::Params(), ResultsStage::Record(100, result));
    stage.Open();
    EXPECT_EQ(stage.screen->GetRunningTotal(), -600);
}

TEST_F(Results, TruncatedResultBytesReadAsDefaults)
{
    Result result;
    result.undetected = 4;
    result.honour = 2;
    sLevelEndRecord record = ResultsStage::Record(700, result);
    record.campaignResult.resize(record.campaignResult.size() / 2);
    const Result& read = stage.Make(ResultsStage::Params(), record).GetResult();
    EXPECT_EQ(read.undetected, 0u);
    EXPECT_EQ(read.honour, 0);
}

TEST_F(Results, NextAfterTheCountUpStartsTheFollowingLevelFreshAndOnTheLastGoesToTheTitle)
{
    stage.Make(ResultsStage::Params(), ResultsStage::Record(0));
    stage.Open();
    CountUp();
    stage.menu.Click(*stage.screen, "nextBtn");
    ASSERT_TRUE(stage.menu.app.levelStart);
    const sLevelStartParams& next = *stage.menu.app.levelStart;
    EXPECT_EQ(next.levelId, "l2"_hash);
    EXPECT_EQ(next.levelName, "l2");
    EXPECT_TRUE(next.checkpoint.empty());
    EXPECT_FALSE(next.spawnOverride);
}

TEST_F(Results, TheScreenGoingCancelsItsRankingRequest)
{
    stage.Make(ResultsStage::Params(), ResultsStage::Record(700));
    stage.Open();
    stage.menu.stage.host->GetManager().DeactivateAll();
    stage.screen.reset();
    stage.Answer(); // The answer would reach a deleted screen.
    EXPECT_FALSE(stage.OwnRow("l1_normal")) << "the upload never started";
}

} // namespace
