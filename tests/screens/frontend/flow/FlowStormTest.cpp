#include "screens/frontend/IntroScreen.h"
#include "screens/frontend/LoadingScreen.h"
#include "screens/frontend/flow/FlowStage.h"
#include "session/LevelEndRecord.h"
#include "sim/core/LevelStartParams.h"
#include "util/Message.h"

#include <gtest/gtest.h>

#include <random>

namespace
{

/// Every way through the host's screens, in a random order, under random input and messages.
void Storm(FlowStage& flow)
{
    std::mt19937 random(26);
    sLevelStartParams params;
    params.levelName = "foundry";
    params.levelId = "foundry"_hash;
    const auto show = [&](std::uint32_t which) {
        params.kind = GameKind(random() % 3);
        switch (which)
        {
        case 0:
            return flow.Host().ShowIntroScreen();
        case 1:
            return flow.Host().ShowTitleScreen(random() % 2 == 0);
        case 2:
            return flow.Host().ShowLoadingScreen(&params, "movies/foundry.bik", "levelselect_city.tex", true);
        case 3:
            return flow.Host().ShowLoadingScreen(nullptr, "", "", false);
        default:
            return flow.Host().ShowPostGameScreen(params, sLevelEndRecord{.endCode = std::uint32_t(random() % 4)});
        }
    };
    for (int step = 0; step < 10000; ++step)
    {
        if (step % 400 == 0)
            show(random() % 5);
        if (step % 90 == 0)
            flow.app.state = AppState(random() % 6);
        flow.app.contentChanged = random() % 20 == 0;
        flow.app.activeUser = std::int32_t(random() % 3) - 1;
        if (random() % 40 == 0)
            flow.app.bus.Post(sMessage(MessageType(random() % 60), std::int32_t(random() % 3), 0));
        else
            flow.stage.Send(FrontEndStage::RandomEvent(random));
        if (step % 20 == 0)
            flow.Run(0.1f, 0.1f);
    }
}

TEST(FlowStorm, TheHostsScreensTakeAnyInputAndMessageInAnyOrder)
{
    FlowStage flow;
    Storm(flow);
    flow.Host().ShowLoadingScreen(nullptr, "", "", false);
    flow.Run(0.1f);
    EXPECT_TRUE(flow.Host().GetLoadingScreen()->IsReady());
    EXPECT_TRUE(flow.Host().GetLoadingScreen()->IsScreenActive());
}

TEST(FlowStorm, WithoutTheirLayoutsTheScreensShowNothingAndBreakNothing)
{
    FlowStage flow(FrontEndStage::Data::None);
    Storm(flow);
    flow.Host().ShowLoadingScreen(nullptr, "", "", false);
    EXPECT_TRUE(flow.Host().GetLoadingScreen()->IsReady());
    EXPECT_TRUE(flow.Host().GetLoadingScreen()->IsMovieOver());
}

} // namespace
