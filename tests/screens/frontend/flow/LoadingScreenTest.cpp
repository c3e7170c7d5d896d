#include "screens/frontend/LoadingScreen.h"
#include "screens/campaign/ShopScreen.h"
#include "screens/campaign/TovakUIConfig.h"
#include "screens/frontend/flow/FlowStage.h"
#include "sim/core/LevelStartParams.h"
#include "ui/widgets/Label.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{

using Input::KeyId;

constexpr const char* kLevelMovie = "movies/foundry.bik";
constexpr const char* kLevelPicture = "levelselect_city.tex";

sLevelStartParams FoundryParams()
{
    sLevelStartParams params;
    params.kind = GameKind::Campaign;
    params.levelName = "foundry";
    params.levelId = "foundry"_hash;
    return params;
}

struct LoadingScreenTest : testing::Test
{
    LoadingScreenTest() { flow.app.activeUser = 0; }

    cLoadingScreen& Loading() { return *flow.Host().GetLoadingScreen(); }
    bool IsShown(const char* path) { return FrontEndStage::Find(Loading(), path).IsVisible(); }
    UI::DuloMovie& Movie() { return static_cast<UI::DuloMovie&>(FrontEndStage::Find(Loading(), "movie")); }
    std::uint8_t TipAlpha()
    {
        return static_cast<UI::DuloLabel&>(FrontEndStage::Find(Loading(), "tiptext")).GetTextColour().a;
    }

    FlowStage flow;
    sLevelStartParams params = FoundryParams();
};

TEST_F(LoadingScreenTest, EachTipFadesInHoldsAndFadesOut)
{
    flow.Host().ShowLoadingScreen(&params, "", "", false);
    EXPECT_FALSE(static_cast<UI::DuloLabel&>(FrontEndStage::Find(Loading(), "tiptext")).GetText().IsEmpty());
    const std::pair<float, int> alphas[] = {{0.25f, 156}, {3.0f, 255}, {6.0f, 159}};
    float passed = 0.0f;
    for (const auto& [at, alpha] : alphas)
    {
        for (; passed < at; passed += 0.25f)
            flow.stage.Update(0.25f);
        EXPECT_EQ(TipAlpha(), alpha) << at << " s";
    }
}

TEST_F(LoadingScreenTest, AReloadShowsNothingButTipsAndIsReadyAtOnce)
{
    flow.Host().ShowLoadingScreen(nullptr, "", "", false);
    EXPECT_TRUE(Loading().IsReady());
    EXPECT_TRUE(Loading().IsMovieOver());
    EXPECT_FALSE(Loading().IsShopOffered());
    EXPECT_FALSE(IsShown("movie"));
    EXPECT_FALSE(IsShown("bg"));
    EXPECT_FALSE(Movie().IsOpen());
}

TEST_F(LoadingScreenTest, ALevelsEndMovieHoldsTheScreenUntilItIsSkipped)
{
    flow.Host().ShowLoadingScreen(nullptr, kLevelMovie, "", false);
    flow.Run(0.2f);
    ASSERT_TRUE(Movie().IsOpen()) << flow.stage.log.Text();
    EXPECT_TRUE(Loading().IsReady());
    EXPECT_FALSE(Loading().IsMovieOver());

    flow.stage.TapKey(KeyId::Escape);
    flow.Run(0.2f);
    EXPECT_TRUE(Movie().IsPaused()) << "the question is open";
    flow.stage.TapKey(KeyId::Left); // Yes
    flow.stage.TapKey(KeyId::Enter);
    flow.Run(0.1f);
    EXPECT_FALSE(Movie().IsOpen());
    EXPECT_FALSE(IsShown("movie"));
    EXPECT_TRUE(Loading().IsMovieOver());
}

TEST_F(LoadingScreenTest, AnotherPlayersInputSkipsNothing)
{
    flow.app.activeUser = cAppFlow::kNoUser;
    flow.Host().ShowLoadingScreen(nullptr, kLevelMovie, "", false);
    flow.Run(0.2f);
    flow.stage.TapKey(KeyId::Escape);
    flow.Run(0.2f);
    EXPECT_FALSE(Movie().IsPaused());
}

TEST_F(LoadingScreenTest, TheShopOfferHoldsReadinessAndTheMovieBackForItsDelay)
{
    for (const bool configured : {false, true})
    {
        SCOPED_TRACE(configured);
        std::optional<UI::TovakUIConfig> config; // Without it the delay is 0, and the shop opens at once.
        if (configured)
            config.emplace();
        const float delay = configured ? config->general.levelLoadShopDelay : 0.0f;
        ASSERT_EQ(delay, configured ? 1.0f : 0.0f);

        flow.Host().ShowLoadingScreen(&params, kLevelMovie, "", true);
        EXPECT_FALSE(Loading().IsReady());
        EXPECT_FALSE(Movie().IsOpen());
        if (configured)
        {
            flow.Run(delay - 0.1f);
            EXPECT_FALSE(Loading().IsReady());
            EXPECT_FALSE(Movie().IsOpen());
        }
        flow.Run(configured ? 0.2f : FrontEndStage::kFrameTime);
        ASSERT_NE(Loading().GetShop(), nullptr);
        EXPECT_TRUE(Loading().GetShop()->IsScreenActive()) << "the shop opens, and holds readiness until it closes";
        EXPECT_FALSE(Loading().IsReady());
        Loading().GetShop()->Close();
        flow.Run(FrontEndStage::kFrameTime);
        EXPECT_TRUE(Loading().IsReady());
        EXPECT_FALSE(Loading().IsShopOffered());
        EXPECT_TRUE(Movie().IsOpen());
    }
}

TEST_F(LoadingScreenTest, LeavingLogsTheTimeShownAndForgetsTheLoad)
{
    flow.Host().ShowLoadingScreen(&params, kLevelMovie, "", true);
    flow.Run(0.1f);
    flow.Host().GetManager().DeactivateAll();
    EXPECT_EQ(flow.stage.log.Count("Total Loading Screen Time: "), 1) << flow.stage.log.Text();
    EXPECT_FALSE(Movie().IsOpen());
    EXPECT_FALSE(IsShown("movie"));
    EXPECT_TRUE(Loading().IsReady());
    EXPECT_FALSE(Loading().IsShopOffered());
}

TEST_F(LoadingScreenTest, TheOverlayPausesTheMovieAndAChangeOfPackagesStopsIt)
{
    flow.Host().ShowLoadingScreen(nullptr, kLevelMovie, "", false);
    flow.Run(0.1f);
    const auto overlay = [&](int shown) {
        flow.app.bus.Post(sMessage(MessageType::OverlayActivated, shown));
        flow.Run(FrontEndStage::kFrameTime);
    };
    overlay(1);
    EXPECT_TRUE(Movie().IsPaused());
    overlay(0);
    EXPECT_FALSE(Movie().IsPaused());
    EXPECT_TRUE(Movie().IsOpen());
    flow.app.contentChanged = true;
    overlay(0);
    EXPECT_FALSE(Movie().IsOpen());
}

TEST_F(LoadingScreenTest, LooksAsItShould)
{
    flow.Host().ShowLoadingScreen(&params, "", kLevelPicture, false);
    // The tips come in a shuffled order: the picture shows one of them.
    static_cast<UI::DuloLabel&>(FrontEndStage::Find(Loading(), "tiptext"))
        .SetText(LocString::FromStringID("#tip_light"));
    flow.Run(3.0f);
    EXPECT_EQ(MismatchFromReference(flow.stage.Draw(0.0f), "screens/frontend/flow", "loading_tip"), "");
}

} // namespace
