#include "screens/campaign/select/SelectStage.h"

#include "screens/frontend/ModalDialog.h"
#include "support/gpu/ReferenceImage.h"
#include "support/screens/VirtualPad.h"
#include "ui/ScreenManager.h"
#include "ui/widgets/Label.h"
#include "util/LuaObject.h"
#include "util/Message.h"

#include <gtest/gtest.h>

namespace
{

constexpr cHashedString kPlayText{0xF337D81Cu};
constexpr cHashedString kContinueText{0x8D637B0Fu};
constexpr cHashedString kLockedText{0x016E860Au};

/// The sound events that the UI sound table plays for these UI sounds.
std::vector<std::string> Names(std::initializer_list<const char*> names)
{
    std::vector<std::string> events;
    for (const char* name : names)
        events.push_back(std::string("tovak/GUI/") + name);
    return events;
}

class LevelSelect : public ::testing::Test
{
protected:
    LevelSelect()
    {
        stage.AddCatalogue(SelectStage::kTrial);
        stage.Complete("l1");
    }

    bool Visible(const char* path) const { return stage.Find(path).IsVisible(); }
    std::wstring Caption() const { return stage.Text("infoBar.selectBtn"); }
    static std::wstring Text(cHashedString id) { return LocString::LocStringByHash(id).c_str(); }

    /// A quick save of L2 in this campaign and mode, made with these packages.
    void SaveL2(const cTagSet& tags)
    {
        ChangeSaveData([&](ProfileSaveData& saveData) {
            saveData.quickSaveCampaign = ("trial"_hash).value;
            saveData.quickSaveLevel = ("l2"_hash).value;
            saveData.quickSaveMode = 0;
            saveData.quickSaveTags = tags;
            saveData.quickSaveSnapshot = {1, 2, 3};
        });
    }

    SelectStage stage;
};

TEST_F(LevelSelect, OpensOnTheLastUnlockedLevelWithOnlyTheWorldsThatHoldUnlockedOnes)
{
    stage.Open("trial"_hash);
    const LevelSelectScreen& screen = *stage.screen;
    ASSERT_EQ(screen.GetEntries().size(), 4u);
    EXPECT_EQ((std::vector<bool>{screen.GetEntries()[0].locked, screen.GetEntries()[1].locked,
                                 screen.GetEntries()[2].locked, screen.GetEntries()[3].locked}),
              (std::vector<bool>{false, false, true, true}));
    const LevelSelector& selector = screen.GetSelector();
    ASSERT_EQ(selector.GetWorlds().size(), 1u);
    EXPECT_EQ(selector.GetWorlds()[0].items.size(), 2u);
    EXPECT_EQ(selector.GetSelectedEntry(), 1);
    EXPECT_FLOAT_EQ(selector.GetScrollTarget(), 1.0f);
    EXPECT_EQ(Caption(), Text(kPlayText));
    EXPECT_FALSE(Visible("infoBar.restartBtn"));
    EXPECT_FALSE(Visible("nextWorldGrp"));
    EXPECT_TRUE(Visible("infoBar.infoBox"));

    stage.Tap(Input::KeyId::Right);
    EXPECT_EQ(stage.Sounds(), Names({"navigate_fail"}));
    EXPECT_EQ(selector.GetSelectedEntry(), 1);
}

TEST_F(LevelSelect, AQuickSaveOfTheLevelCountsOnlyWithTheSamePackages)
{
    struct sCase
    {
        cTagSet tags;
        cHashedString caption;
        bool restart;
    };
    for (const sCase& each : {sCase{{}, kContinueText, true}, sCase{{"pack"_hash}, kPlayText, false}})
    {
        SaveL2(each.tags);
        stage.Open("trial"_hash);
        EXPECT_EQ(Caption(), Text(each.caption));
        EXPECT_EQ(Visible("infoBar.restartBtn"), each.restart);
        EXPECT_EQ(stage.screen->GetSelector().GetSelectedEntry(), 1);
    }
}

TEST_F(LevelSelect, ASuggestedLevelNotYetFinishedIsAskedAboutBeforeItStarts)
{
    LuaObject table;
    ASSERT_TRUE(table.DoString(R"(Levels = { { id = "l5", filename = "l5", require_unlock = "l1",
                                              suggest_unlock = "l3" } }
        Campaigns = { { name = "hinted", levels = { { level = "l1" }, { level = "l5" } } } })"));
    stage.menu.campaigns->ReadWorldsAndLevels(table, {});
    stage.menu.campaigns->ReadCampaigns(table, {});
    // The hinted campaign has no world of its own: give it one.
    ASSERT_TRUE(table.DoString(R"(Worlds = { { name = "#world_city", tags = { "hinted" } } } Levels = {})"));
    stage.menu.campaigns->ReadWorldsAndLevels(table, {});
    stage.Open("hinted"_hash);
    ASSERT_EQ(stage.screen->GetSelector().GetSelectedEntry(), 1);

    stage.Click("infoBar.selectBtn");
    EXPECT_TRUE(stage.menu.IsActive(stage.screen->GetCautionDialog()));
    EXPECT_TRUE(stage.starts.empty());
    stage.menu.Click(stage.screen->GetCautionDialog(), "yesBtn");
    ASSERT_EQ(stage.starts.size(), 1u);
    EXPECT_EQ(stage.starts[0].level, "l5");
    EXPECT_EQ(stage.starts[0].campaign, "hinted"_hash);
    EXPECT_FALSE(stage.starts[0].resume);
    EXPECT_FALSE(stage.IsOpen());
}

TEST_F(LevelSelect, TwoClicksWithinTheDelayStartTheLevelWithoutAsking)
{
    stage.Open("trial"_hash);
    stage.ClickItem(1);
    EXPECT_EQ(stage.Sounds(), Names({"navigate"}));
    EXPECT_TRUE(stage.starts.empty());
    stage.ClickItem(1);
    EXPECT_EQ(stage.Sounds(), Names({"buttonclick"}));
    ASSERT_EQ(stage.starts.size(), 1u);
    EXPECT_EQ(stage.starts[0].level, "l2");
    EXPECT_TRUE(stage.starts[0].resume);
    EXPECT_FALSE(stage.IsOpen());
}

TEST_F(LevelSelect, AClickAfterTheDelayOnlyRestartsTheTimerAndAnotherPictureIsSelected)
{
    stage.Open("trial"_hash);
    stage.ClickItem(1);
    stage.Settle();
    stage.ClickItem(1);
    EXPECT_TRUE(stage.starts.empty());
    EXPECT_GT(stage.screen->GetSelector().GetDoubleClickTimer(), 0.0f);
    stage.Sounds();
    stage.ClickItem(0);
    EXPECT_EQ(stage.Sounds(), Names({"navigate"}));
    EXPECT_EQ(stage.screen->GetSelector().GetSelectedEntry(), 0);
    EXPECT_FLOAT_EQ(stage.screen->GetSelector().GetScrollTarget(), 0.0f);
}

TEST_F(LevelSelect, EscapeReleasedCloses)
{
    stage.Open("trial"_hash);
    stage.Tap(Input::KeyId::Escape);
    EXPECT_FALSE(stage.IsOpen());
    EXPECT_TRUE(stage.starts.empty());
    EXPECT_TRUE(stage.screen->GetSelector().GetWorlds().empty()); // Closing empties the strip.
}

TEST_F(LevelSelect, ALockedLevelShowsTheLockedTextAndCannotStart)
{
    stage.AddCatalogue(R"(Worlds = { { name = "#world_city", tags = { "sealed" } } } Levels = {}
        Campaigns = { { name = "sealed", levels = { { level = "l2" }, { level = "l3" } } } })");
    ChangeSaveData([](ProfileSaveData& saveData) { saveData.levelResults[0].clear(); });
    stage.Open("sealed"_hash);
    EXPECT_EQ(stage.screen->GetSelector().GetSelectedEntry(), 0);
    EXPECT_EQ(stage.Text("infoBar.infoBox.name"), Text(kLockedText));
    EXPECT_EQ(Caption(), Text(kPlayText));
    EXPECT_FALSE(Visible("infoBar.infoBox.scoreInfoBox"));
    stage.Click("infoBar.selectBtn");
    EXPECT_TRUE(stage.starts.empty());
    EXPECT_TRUE(stage.IsOpen());
}

TEST_F(LevelSelect, ChangingWorldJumpsTheScrollAndEasesItToTheNewTarget)
{
    stage.Complete("l2");
    stage.Complete("l3");
    stage.Open("trial"_hash);
    LevelSelector& selector = stage.screen->GetSelector();
    ASSERT_EQ(selector.GetWorlds().size(), 3u);
    EXPECT_EQ(selector.GetSelectedEntry(), 3);
    EXPECT_FALSE(stage.Find("nextWorldGrp").IsVisible());
    EXPECT_TRUE(stage.Find("prevWorldGrp").IsVisible());
    struct sStep
    {
        Input::KeyId key;
        std::int32_t world;
        std::int32_t entry;
        float jump;
        float target;
    };
    for (const sStep& step :
         {sStep{Input::KeyId::PageUp, 1, 2, 2.0f, 0.75f}, // A lone level sits at 0.75.
          sStep{Input::KeyId::PageUp, 0, 1, 2.0f, 1.0f}, sStep{Input::KeyId::PageDown, 1, 2, -1.0f, 0.75f}})
    {
        stage.Tap(step.key);
        EXPECT_EQ(selector.GetCurrentWorldIndex(), step.world);
        EXPECT_EQ(selector.GetSelectedEntry(), step.entry);
        EXPECT_EQ(stage.Sounds(), Names({"navigate"}));
        selector.Update(0.0f);
        EXPECT_NEAR(selector.GetScroll(), step.jump, 0.05f); // A frame into the ease.
        stage.Settle();
        EXPECT_NEAR(selector.GetScroll(), step.target, 0.01f);
    }
    EXPECT_TRUE(stage.Find("nextWorldGrp").IsVisible());
}

// The game's "default", the fixture's "trial", then "third": the buttons stop at the ends, the triggers wrap.
TEST_F(LevelSelect, TheTriggersWrapRoundTheCampaignsWhileTheButtonsStopAtTheEnds)
{
    stage.AddCatalogue(R"(Worlds = { { name = "#world_city", tags = { "third" } } } Levels = {}
        Campaigns = { { name = "third", display_name = "#campaign_default", levels = { { level = "l3" } } } })");
    const auto hints = [&] {
        return std::vector<bool>{Visible("infoBar.prevCampaignBtn"), Visible("infoBar.nextCampaignBtn"),
                                 Visible("infoBar.campaignIcon")};
    };
    stage.Open("trial"_hash);
    EXPECT_EQ(hints(), (std::vector<bool>{true, true, true})) << "the third's first level is not yet played";
    EXPECT_EQ(stage.Text("infoBar.nextCampaignBtn"),
              L"|RT " + std::wstring(LocString::FromStringID("#campaign_default").c_str()));
    struct sStep
    {
        Platform::PadKey trigger;
        cHashedString campaign;
        std::vector<bool> hints;
    };
    for (const sStep& step : {sStep{Platform::PadKey::RightTrigger, "third"_hash, {true, false, false}},
                              sStep{Platform::PadKey::RightTrigger, "default"_hash, {false, true, true}},
                              sStep{Platform::PadKey::LeftTrigger, "third"_hash, {true, false, false}}})
    {
        stage.menu.stage.TapPad(step.trigger);
        stage.menu.Pump();
        EXPECT_EQ(stage.screen->GetCampaign(), step.campaign);
        EXPECT_EQ(hints(), step.hints);
    }
}

TEST_F(LevelSelect, MatchesItsReference)
{
    stage.Open("default"_hash);
    EXPECT_EQ(MismatchFromReference(stage.menu.stage.Draw(), "screens/campaign/select", "level_select"), "");
}

/// With a pad in, the hint of the next campaign shows the trigger that changes to it.
TEST_F(LevelSelect, MatchesItsReferenceWithAPadIn)
{
    FrontEndStage::LoadGlyphFonts();
    VirtualPad pad(stage.menu.stage.input, stage.menu.app.bus);
    ASSERT_TRUE(pad.IsConnected()) << SDL_GetError();
    stage.menu.stage.host->OnMessage(sMessage(MessageType::ControllersChanged));
    stage.Open("default"_hash);
    EXPECT_EQ(MismatchFromReference(stage.menu.stage.Draw(), "screens/campaign/select", "level_select_pad"), "");
}

/// The second level chosen: the box has crossed to the right, and neither the moon nor the roofs in front come over
/// it or the pictures.
TEST_F(LevelSelect, MatchesItsReferenceWithTheSecondLevelChosen)
{
    stage.Complete("foundry");
    stage.Open("default"_hash);
    stage.Tap(Input::KeyId::Right);
    stage.Settle();
    EXPECT_EQ(MismatchFromReference(stage.menu.stage.Draw(), "screens/campaign/select", "level_select_second"), "");
}

} // namespace
