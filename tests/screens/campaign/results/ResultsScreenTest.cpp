#include "presentation/scene/VendrillsRenderer.h"
#include "screens/campaign/LevelSelectScreen.h"
#include "screens/campaign/results/ResultsStage.h"
#include "screens/frontend/CreditsScreen.h"
#include "screens/frontend/LeaderboardsScreen.h"
#include "screens/frontend/ModalDialog.h"
#include "screens/frontend/TitleScreen.h"
#include "support/gpu/ReferenceImage.h"
#include "ui/DuloScreen.h"
#include "ui/toolkit/UITestSupport.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Grid.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "util/StartupOptions.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using Input::EventKind;
using Input::KeyId;
using Platform::PadKey;
using Result = Sim::cCampaignGameMode::CampaignResult;

constexpr cHashedString kNotOnlineBody{0xBB356A9F};

std::string Sound(const char* name)
{
    return std::string("tovak/GUI/") + name;
}

/// The results of L1 on the screen, driven as the player drives it.
struct ResultsScreen : testing::Test
{
    CampaignPostGameScreen& Open(sLevelEndRecord record)
    {
        CampaignPostGameScreen& screen = stage.Make(ResultsStage::Params(), record);
        stage.Open();
        Stage().TakeSounds();
        return screen;
    }
    FrontEndStage& Stage() { return stage.menu.stage; }
    UI::WidgetInstance& Find(const char* path) const { return FrontEndStage::Find(*stage.screen, path); }
    std::wstring Text(const char* path) const { return static_cast<UI::DuloLabel&>(Find(path)).GetText().c_str(); }
    std::wstring Caption(const char* path) const { return static_cast<UI::DuloButton&>(Find(path)).GetText().c_str(); }
    UI::WidgetInstance& Cell(std::size_t index, const char* child) const
    {
        auto& grid = static_cast<UI::DuloGrid&>(Find("goonGrid"));
        UI::WidgetInstance* cell = grid.GetItems().at(index).get();
        UI::WidgetList* container = nullptr;
        return *UI::FindWidgetByPath(child, *cell->GetChildren(), container);
    }
    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame)
            Stage().Update();
    }
    void UntilStage(std::uint32_t wanted)
    {
        for (int frame = 0; frame < 60 * 12 && stage.screen->GetStage() != wanted; ++frame)
            Stage().Update();
        ASSERT_EQ(stage.screen->GetStage(), wanted);
    }
    std::size_t Played(const char* name)
    {
        const std::vector<std::string> sounds = Stage().TakeSounds();
        return std::size_t(std::ranges::count(sounds, Sound(name)));
    }
    bool IsActive(const UI::Form& form) { return form.IsScreenActive(); }

    ResultsStage stage;
};

TEST_F(ResultsScreen, TheEnemiesComeOneATenthOfASecondApartTintedAndMarkedByHowTheyEnded)
{
    sLevelEndRecord record = ResultsStage::Record(2450);
    for (const std::uint32_t state : {0u, 1u, 1u, 2u, 2u, 3u, 4u})
        record.enemies.push_back({"goons/guard.tex", state});
    Open(record);
    Frames(20); // A third of a second.
    EXPECT_EQ(static_cast<UI::DuloGrid&>(Find("goonGrid")).GetItems().size(), 3u);
    UntilStage(1);
    struct sLook
    {
        Colour32 tint;
        cHashedString icon;
    };
    const Colour32 white{255, 255, 255, 255};
    const sLook looks[] = {{{63, 63, 63, 255}, "none"_hash},
                           {white, "none"_hash},
                           {white, "none"_hash},
                           {white, "distracted"_hash},
                           {white, "distracted"_hash},
                           {white, cHashedString{0x3ECBF59B}},
                           {{255, 0, 0, 255}, cHashedString{0xF6F350FD}}};
    for (std::size_t index = 0; index < std::size(looks); ++index)
    {
        EXPECT_EQ(Cell(index, "goonImg").GetColour(), looks[index].tint) << index;
        EXPECT_EQ(static_cast<UI::DuloImage&>(Cell(index, "stateIcon")).GetImage(), looks[index].icon) << index;
    }
    EXPECT_EQ(static_cast<UI::DuloImage&>(Cell(0, "goonImg")).GetImage(), cHashedString("goons/guard.tex"));
    EXPECT_EQ(Played("postgame_goon_step"), 7u);
}

TEST_F(ResultsScreen, TheHonourOfTheStarsCountsUpAfterTheTotalAndThenNextPlaysOn)
{
    Open(ResultsStage::Record(4500)); // Every star of L1.
    UntilStage(8);
    EXPECT_EQ(Text("levelHonor.countTxt"), L"0 / 9");
    EXPECT_EQ(Caption("nextBtn"), LocString::FromStringID("#postgame_skip").c_str());
    Stage().TakeSounds();
    UntilStage(9);
    EXPECT_EQ(stage.screen->GetHonourList(), (std::vector<std::uint32_t>{0, 1, 2}));
    for (std::uint32_t buck = 0; buck < CampaignPostGameScreen::kBuckCount; ++buck)
        EXPECT_EQ(Find(("tovakBucks.buck" + std::to_string(buck)).c_str()).IsVisible(), buck < 3) << buck;
    EXPECT_EQ(Text("levelHonor.countTxt"), L"3 / 9");
    EXPECT_EQ(Caption("nextBtn"), LocString::FromStringID("#postgame_playnext").c_str());
    const std::vector<std::string> sounds = Stage().TakeSounds();
    EXPECT_EQ(std::ranges::count(sounds, Sound("postgame_honour_step")), 3);
    EXPECT_EQ(std::ranges::count(sounds, Sound("postgame_honour_total")), 1);
}

TEST_F(ResultsScreen, ARowsIconsStandForTensOnlyInALongRowThenFivesThenTheRest)
{
    struct sCase
    {
        std::uint32_t count;
        std::vector<std::string> icons;
    };
    const sCase cases[] = {{7, {"5", "2"}},
                           {35, {"5", "5", "5", "5", "5", "5", "5"}},
                           {36, {"10", "5", "5", "5", "5", "5", "1"}},
                           {40, {"10", "10", "5", "5", "5", "5"}}};
    for (const sCase& c : cases)
    {
        Result result;
        result.undetected = c.count;
        Open(ResultsStage::Record(5000, result));
        auto& list = static_cast<UI::ItemContainer&>(Find("summaryGrp.stateList1"));
        std::vector<cHashedString> shown, wanted;
        for (const auto& item : list.GetItems())
        {
            UI::WidgetList* container = nullptr;
            shown.push_back(static_cast<UI::DuloImage&>(*UI::FindWidgetByPath("image", *item->GetChildren(), container))
                                .GetImage());
        }
        for (const std::string& icon : c.icons)
            wanted.emplace_back(icon);
        EXPECT_EQ(shown, wanted) << c.count;
    }
}

TEST_F(ResultsScreen, ALevelWithoutGradesHidesItsScoreAndHonourAndWithoutEnemiesTheWaitComesAtOnce)
{
    stage.Make(ResultsStage::Params("l2"), ResultsStage::Record(700));
    stage.Open();
    EXPECT_EQ(stage.screen->GetStage(), 1u) << "no enemies: the first update ends the first stage";
    Frames(58);
    EXPECT_EQ(stage.screen->GetStage(), 1u) << "a second is waited";
    Frames(3);
    EXPECT_EQ(stage.screen->GetStage(), 2u);
    EXPECT_EQ(Played("postgame_goon_step"), 0u);
    UntilStage(10);
    EXPECT_FALSE(Find("scoreGrp").IsVisible());
    EXPECT_FALSE(Find("levelHonor").IsVisible());
}

TEST_F(ResultsScreen, NextSkipsAStepAtATimeTheRowsAtOnceAndNothingJustBeforeTheArrows)
{
    sLevelEndRecord record = ResultsStage::Record(2450, ResultsStage::ExampleResult());
    record.enemies.assign(3, {"goons/guard.tex", 1});
    Open(record);
    stage.menu.Click(*stage.screen, "nextBtn");
    EXPECT_EQ(stage.screen->GetStage(), 1u);
    EXPECT_EQ(Played("postgame_skip"), 1u);
    stage.menu.Click(*stage.screen, "nextBtn");
    ASSERT_EQ(stage.screen->GetStage(), 2u);
    EXPECT_TRUE(Find("summaryGrp").IsVisible());
    EXPECT_FALSE(Find("summaryGrp.bonusAmount1").IsVisible());
    stage.menu.Click(*stage.screen, "nextBtn");
    EXPECT_EQ(stage.screen->GetStage(), 7u);
    for (const char* row : {"summaryGrp.bonusAmount1", "summaryGrp.bonusAmount4", "summaryGrp.bonusStrikeout3"})
        EXPECT_TRUE(Find(row).IsVisible()) << row;
    EXPECT_EQ(Text("scoreGrp.scoreTxt"), L"2450");
    UntilStage(9);
    stage.menu.Click(*stage.screen, "nextBtn");
    EXPECT_EQ(stage.screen->GetStage(), 9u);
    EXPECT_FALSE(stage.menu.app.levelStart);
    UntilStage(10);
    EXPECT_TRUE(Find("navArrows").IsVisible());
}

TEST_F(ResultsScreen, OnceCountedTheArrowsTheKeysAndTheLeftArrowSwitchBetweenEnemiesAndRows)
{
    Open(ResultsStage::Record(700));
    Stage().TapKey(KeyId::Left);
    EXPECT_TRUE(stage.screen->IsSummaryShown() == false) << "not while counting";
    UntilStage(10);
    ASSERT_TRUE(stage.screen->IsSummaryShown());
    Stage().TapKey(KeyId::Right);
    EXPECT_FALSE(stage.screen->IsSummaryShown());
    EXPECT_TRUE(Find("goonGrid").IsVisible());
    EXPECT_FALSE(Find("summaryGrp").IsVisible());
    EXPECT_EQ(Played("navigate"), 1u);
    stage.menu.Click(*stage.screen, "navArrows.arrowLeft");
    EXPECT_TRUE(stage.screen->IsSummaryShown());
    stage.menu.Click(*stage.screen, "navArrows.arrowRight");
    EXPECT_TRUE(stage.screen->IsSummaryShown()) << "only the left arrow is a button";
}

TEST_F(ResultsScreen, DownFocusesTheLastButtonUpLetsGoAndAPadFaceButtonMovesTheFocusFirst)
{
    Open(ResultsStage::Record(700));
    UntilStage(10);
    Stage().TapKey(KeyId::Down);
    EXPECT_TRUE(FrontEndStage::IsFocused(*stage.screen, "nextBtn"));
    EXPECT_FALSE(Find("navArrows").IsVisible());
    Stage().TapKey(KeyId::Up);
    EXPECT_TRUE(FrontEndStage::NothingFocused(*stage.screen));
    EXPECT_TRUE(Find("navArrows").IsVisible());

    Stage().TapKey(KeyId::Down);
    Stage().Pad(EventKind::PadPress, PadKey::X);
    Stage().Update();
    EXPECT_TRUE(FrontEndStage::IsFocused(*stage.screen, "levelSelectBtn"));
    EXPECT_FALSE(IsActive(stage.screen->GetLevelSelect())) << "the first press only moves the focus";
    Stage().Pad(EventKind::PadRelease, PadKey::X);
    Stage().Update();
    Stage().TapKey(KeyId::Up);
    Stage().TapKey(KeyId::Down);
    EXPECT_TRUE(FrontEndStage::IsFocused(*stage.screen, "levelSelectBtn")) << "the last focused";
    // The pointer over the results lets the buttons go.
    Stage().Pointer(EventKind::PointerMove, {0.5f, 0.5f});
    Stage().Update();
    EXPECT_TRUE(FrontEndStage::NothingFocused(*stage.screen));
}

TEST_F(ResultsScreen, EscapeAsksBeforeTheTitleAndNoStays)
{
    Open(ResultsStage::Record(700));
    stage.menu.Release(KeyId::Escape);
    ModalDialog& question = stage.screen->GetQuitDialog();
    ASSERT_TRUE(IsActive(question));
    EXPECT_EQ(question.GetKind(), ModalDialog::kYesNoNo);
    stage.screen->OnQuitConfirmed(0);
    EXPECT_TRUE(IsActive(*stage.screen));
    stage.screen->OnQuitConfirmed(1);
    ASSERT_TRUE(Stage().host->GetTitleScreen());
    EXPECT_TRUE(IsActive(*Stage().host->GetTitleScreen()));
}

TEST_F(ResultsScreen, ALevelPickedOnItsLevelSelectStartsFreshWithTheInstalledPackages)
{
    Open(ResultsStage::Record(700));
    stage.menu.Click(*stage.screen, "levelSelectBtn");
    const LevelSelectScreen& select = stage.screen->GetLevelSelect();
    ASSERT_TRUE(IsActive(select));
    EXPECT_EQ(select.GetCampaign(), "trial"_hash);
    const std::uint32_t stageBefore = stage.screen->GetStage();
    Frames(30);
    EXPECT_EQ(stage.screen->GetStage(), stageBefore) << "the count-up waits";
    const LevelSelectScreen::sLevelEntry chosen =
        select.GetEntries().at(std::size_t(select.GetSelector().GetSelectedEntry()));
    stage.menu.Click(select, "infoBar.selectBtn");
    ASSERT_TRUE(stage.menu.app.levelStart);
    const sLevelStartParams& start = *stage.menu.app.levelStart;
    EXPECT_EQ(start.levelId, chosen.level->id);
    EXPECT_EQ(start.levelName, chosen.filename);
    EXPECT_EQ(start.campaign, "trial"_hash);
    EXPECT_TRUE(start.checkpoint.empty());
    EXPECT_FALSE(start.spawnOverride);
    EXPECT_FALSE(start.snapshot);
}

TEST_F(ResultsScreen, TheBoardsOpenOnTheLevelsBoardOrSayWhyNot)
{
    Open(ResultsStage::Record(0));
    StartupOptions().platformServices = false;
    stage.menu.Click(*stage.screen, "leaderboardsBtn");
    StartupOptions().platformServices = true;
    ASSERT_TRUE(Stage().host->IsModalDialogOpen());
    EXPECT_EQ(
        static_cast<UI::DuloLabel&>(FrontEndStage::Find(*Stage().host->GetModalDialog(), "bodyTxt")).GetText().c_str(),
        std::wstring(LocString::LocStringByHash(kNotOnlineBody).c_str()));
    Stage().host->CloseModalDialog();
    Stage().Update();

    stage.menu.Click(*stage.screen, "leaderboardsBtn");
    EXPECT_TRUE(IsActive(*Stage().host->GetLeaderboardsScreen()));
}

TEST_F(ResultsScreen, TheLastLevelsCreditsComeFirstHoldTheCountUpAndLeadToTheTitle)
{
    sLevelEndRecord record = ResultsStage::Record(700);
    record.endCode = sLevelEndRecord::kEndWithCredits;
    Open(record);
    UI::cScreenManager& manager = Stage().host->GetManager();
    const auto& active = manager.GetActiveScreens();
    ASSERT_FALSE(active.empty());
    const UI::Screen* credits = active.back();
    ASSERT_NE(credits, stage.screen->GetScreen()) << "the credits stand above";
    Frames(120);
    EXPECT_EQ(stage.screen->GetStage(), 0u);
    manager.DeactivateForm(credits->GetId()); // as they do once they have rolled
    Stage().Update();
    ASSERT_TRUE(Stage().host->GetTitleScreen());
    EXPECT_TRUE(IsActive(*Stage().host->GetTitleScreen()));
}

TEST_F(ResultsScreen, EnemiesWithNoGridToShowThemPassWithoutTheirStepSound)
{
    InstallLayout(Stage().files, "campaignpostgamescreen.dulo", "");
    sLevelEndRecord record = ResultsStage::Record(700);
    record.enemies.assign(3, {"goons/guard.tex", 1});
    Open(record);
    UntilStage(1);
    EXPECT_EQ(Played("postgame_goon_step"), 0u);
}

TEST_F(ResultsScreen, NextOnTheCampaignsLastLevelGoesToTheTitle)
{
    stage.Make(ResultsStage::Params("l3"), ResultsStage::Record(0));
    stage.Open();
    UntilStage(10);
    stage.menu.Click(*stage.screen, "nextBtn");
    EXPECT_FALSE(stage.menu.app.levelStart);
    ASSERT_TRUE(Stage().host->GetTitleScreen());
    EXPECT_TRUE(IsActive(*Stage().host->GetTitleScreen()));
}

} // namespace

namespace
{

/// A run with three unseen, two distracted, one alarm and no kills.
sLevelEndRecord ExampleRecord()
{
    sLevelEndRecord record = ResultsStage::Record(2450, ResultsStage::ExampleResult());
    for (const std::uint32_t state : {0u, 1u, 1u, 2u, 2u})
        record.enemies.push_back({"goons/guard.tex", state});
    return record;
}

TEST_F(ResultsScreen, LooksAsItShouldOnceCounted)
{
    Open(ExampleRecord());
    UntilStage(10);
    EXPECT_EQ(MismatchFromReference(Stage().Draw(), "screens/campaign/results", "results"), "");
    Stage().TapKey(KeyId::Right);
    EXPECT_EQ(MismatchFromReference(Stage().Draw(), "screens/campaign/results", "results_enemies"), "");
}

// The results are saved as they open, and the icon of the save shows in the lower right corner over them: no button
// stands under it.
TEST_F(ResultsScreen, TheButtonsStandClearOfTheIconOfASave)
{
    Open(ExampleRecord());
    UntilStage(10);
    const Vect2 screen{kReferenceWidth, kReferenceHeight};
    for (const char* name : {"quitBtn", "levelSelectBtn", "leaderboardsBtn", "nextBtn"})
    {
        const UI::WidgetInstance& button = Find(name);
        const Vect2 centre = button.GetAbsolutePosition();
        const Vect2 half = button.GetSize() * 0.5f;
        const AABB box{{(centre.x - half.x) * screen.x, (centre.y - half.y) * screen.y},
                       {(centre.x + half.x) * screen.x, (centre.y + half.y) * screen.y}};
        EXPECT_FALSE(box.Intersects(Rendering::kBusyIconBox)) << name;
    }
}

} // namespace
