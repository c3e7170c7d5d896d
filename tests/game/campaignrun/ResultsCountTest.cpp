#include "game/campaignrun/CampaignRunSteps.h"
#include "sim/ai/Brain.h"
#include "sim/core/GameItem.h"
#include "support/gpu/Picture.h"
#include "ui/DuloScreen.h"
#include "ui/WidgetDefinitions.h"
#include "ui/widgets/Grid.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/ScrollList.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

// The results count the guards by how the player left each one.

namespace
{

using namespace CampaignRunSteps;
using enum Input::GameControl;
using Texts = std::vector<std::string>;

constexpr int kFullJump = 20;
constexpr Colour32 kWhite{255, 255, 255, 255};
constexpr Colour32 kDarkGrey{63, 63, 63, 255};
constexpr Colour32 kRed{255, 0, 0, 255};
constexpr cHashedString kTargetIcon{0x3ECBF59B};
constexpr cHashedString kDeadIcon{0xF6F350FD};

/// The summary's rows, by the number that their elements are named with.
enum Row
{
    kUndetectedRow = 1,
    kDistractedRow = 2,
    kNoAlarmRow = 3,
    kNoKillRow = 4,
};

bool IsFacingLeftBefore(const Sim::cGameItem& guard, float x)
{
    return !guard.IsFacingRight() && guard.GetPosition().x < x;
}

/// Darted from the doorway as he comes along the street, the lamp goes out and he turns to it; then into the
/// doorway until he has gone by, and on to the tower.
void DrawTheWatchmanToTheLamp(CampaignRun& run)
{
    Pilot& pilot = run.Player();
    const Sim::cGameItem& watchman = run.Item("watchman");
    pilot.Hold(Right).UntilX(660).Tap(Jump, kFullJump).UntilOnGround().WalkTo(1190);
    pilot.Until([&] { return watchman.GetPosition().x < 1850.0f; }).Tap(Throw).Wait(30);
    ASSERT_EQ(StateNameOf(run.Item("street_lamp")), "broken");
    pilot.Tap(Use).Until([&] { return watchman.GetPosition().x < 1120.0f; });
    pilot.Hold(Right).UntilX(2600).UntilOnGround();
    pilot.WalkTo(2880).Hold(Up).UntilState("ladder_up"_hash).UntilOnGround().Wait(20).WalkTo(3060);
}

/// The sentry struck down and his body dragged into the dark; then out into the lamplight before the keeper, and
/// away from him up by the shelf to the ceiling, where he loses the player.
void StrikeDownTheSentryAndBeSeenByTheKeeper(CampaignRun& run)
{
    Pilot& pilot = run.Player();
    const Sim::cGameItem& keeper = run.Item("keeper");
    run.Foundry().TakeDownTheSentry();
    pilot.Tap(Use).WalkTo(7290).Tap(Use).Wait(30);
    pilot.Until([&] { return IsFacingLeftBefore(keeper, 8300.0f); });
    pilot.WalkTo(7600).Until([&] { return keeper.GetBrain()->GetTarget() == &pilot.Player(); });
    pilot.WalkTo(7300).Tap(Jump, kFullJump).UntilOnGround().Wait(10);
    pilot.Tap(Jump, kFullJump).UntilState("ceiling"_hash).Hold(Right).UntilX(8800).Release();
    pilot.Until([&] { return IsFacingLeftBefore(keeper, 8300.0f); }).Tap(Down).UntilOnGround();
    const AI::cBrain& brain = *keeper.GetBrain();
    EXPECT_TRUE(!brain.GetTarget() || brain.IsTargetLost()) << "he has lost the player";
    pilot.Wait(30).Tap(Use).Wait(30);
}

UI::WidgetInstance& Find(const UI::Form& form, const char* path)
{
    UI::WidgetList* container = nullptr;
    auto& screen = dynamic_cast<UI::DuloScreen&>(*form.GetScreen());
    UI::WidgetInstance* widget = UI::FindWidgetByPath(path, screen.GetRoots(), container);
    if (!widget)
        throw std::runtime_error(std::string("no widget ") + path);
    return *widget;
}

UI::DuloImage& CardImage(const UI::Form& results, std::size_t card, const char* child)
{
    UI::WidgetInstance& cell = *static_cast<UI::DuloGrid&>(Find(results, "goonGrid")).GetItems().at(card);
    UI::WidgetList* container = nullptr;
    return dynamic_cast<UI::DuloImage&>(*UI::FindWidgetByPath(child, *cell.GetChildren(), container));
}

/// The icon's picture is one that its layout draws.
bool IsDrawn(const UI::DuloImage& icon)
{
    const auto& definition = static_cast<const UI::ImageDefinition&>(icon.GetDefinition());
    const UI::WidgetTextureMap::sEntry* entry = definition.textures.Find(icon.GetImage());
    return entry && entry->texture;
}

std::size_t Icons(const UI::Form& results, Row row)
{
    const std::string name = "summaryGrp.stateList" + std::to_string(int(row));
    return static_cast<UI::DuloScrollList&>(Find(results, name.c_str())).GetItems().size();
}

bool IsStruckOut(const UI::Form& results, Row row)
{
    return Find(results, ("summaryGrp.bonusStrikeout" + std::to_string(int(row))).c_str()).IsVisible();
}

/// The watchman drawn to the street lamp, the yardman left alone, the sentry struck down, the keeper set on the player
/// and given the slip: each counts where he belongs, and his card shows how he was left.
TEST(CampaignRun, TheFoundrysResultsCountEachGuardByHowThePlayerLeftHim)
{
    CampaignRun run;
    ASSERT_NO_FATAL_FAILURE(StartTheFoundry(run));
    ASSERT_NO_FATAL_FAILURE(Playing(run, [&] {
        run.Foundry().SkipTheOpening();
        DrawTheWatchmanToTheLamp(run);
        run.Foundry().ReachTheWorkshop();
        run.Foundry().OpenTheInnerDoor();
        StrikeDownTheSentryAndBeSeenByTheKeeper(run);
        run.Foundry().LeaveByTheCranes();
    }));
    ASSERT_NO_FATAL_FAILURE(FinishOnTheResults(run));
    const CampaignPostGameScreen& results = *run.Results();
    if (const char* folder = std::getenv("VANTOREL_PICTURES"))
    {
        run.DrawScreens().SavePng(std::string(folder) + "/results-count-rows.png");
        run.TapKey(Input::KeyId::Left);
        run.Frame();
        run.DrawScreens().SavePng(std::string(folder) + "/results-count-cards.png");
        run.TapKey(Input::KeyId::Left);
        run.Frame();
    }
    const Sim::cCampaignGameMode::CampaignResult& result = results.GetResult();
    EXPECT_EQ(result.undetected, 1u) << "the yardman";
    EXPECT_EQ(result.distracted, 1u) << "the watchman";
    EXPECT_EQ(result.kills, 1u) << "the sentry";
    EXPECT_EQ(result.alarmRaised, 1u) << "by the keeper";
    EXPECT_EQ(Icons(results, kUndetectedRow), 1u);
    EXPECT_EQ(Icons(results, kDistractedRow), 1u);
    EXPECT_EQ(Icons(results, kNoKillRow), 1u);
    EXPECT_FALSE(IsStruckOut(results, kUndetectedRow));
    EXPECT_FALSE(IsStruckOut(results, kDistractedRow));
    EXPECT_TRUE(IsStruckOut(results, kNoAlarmRow));
    EXPECT_TRUE(IsStruckOut(results, kNoKillRow));

    // In the level's order, which is the order in which the table first took them in.
    const std::pair<Colour32, cHashedString> cards[] = {
        {kWhite, "distracted"_hash}, {kDarkGrey, "none"_hash}, {kRed, kDeadIcon}, {kWhite, kTargetIcon}};
    ASSERT_EQ(static_cast<UI::DuloGrid&>(Find(results, "goonGrid")).GetItems().size(), std::size(cards));
    for (std::size_t card = 0; card < std::size(cards); ++card)
    {
        SCOPED_TRACE(card);
        EXPECT_EQ(CardImage(results, card, "goonImg").GetColour(), cards[card].first);
        EXPECT_EQ(CardImage(results, card, "goonImg").GetImage(), cHashedString("goons/guard.tex"));
        const UI::DuloImage& icon = CardImage(results, card, "stateIcon");
        EXPECT_EQ(icon.GetImage(), cards[card].second);
        EXPECT_TRUE(IsDrawn(icon));
    }
    EXPECT_EQ(run.Errors(), Texts());
    EXPECT_EQ(run.Missing(), Texts());
}

} // namespace
