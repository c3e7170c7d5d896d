#include "screens/campaign/base/PlayStage.h"
#include "screens/frontend/FrontEndStage.h"
#include "support/gpu/ReferenceImage.h"
#include "ui/widgets/Label.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

/// The bottom left of the screen, where the key hints stand.
constexpr int kHintsLeft = 0;
constexpr int kHintsTop = 560;
constexpr int kHintsWidth = 320;
constexpr int kHintsHeight = 160;

/// "shown Jump", or "hidden" for a key hint that does not show.
std::string Hint(const PlayStage& play, const std::string& key)
{
    const std::string path = "buttonMap.pcMap." + key;
    if (!FrontEndStage::Find(play.Screen(), path.c_str()).IsVisible())
        return "hidden";
    const auto& label = static_cast<UI::DuloLabel&>(FrontEndStage::Find(play.Screen(), (path + ".label").c_str()));
    return "shown " + label.GetText().ToUtf8();
}

std::string Hints(const PlayStage& play)
{
    return Hint(play, "JumpKey") + ", " + Hint(play, "RMB") + ", " + Hint(play, "LMB") + ", " + Hint(play, "ItemKey");
}

/// The screens alone over black, cut to the hints' corner.
Picture DrawHints(PlayStage& play)
{
    return play.DrawScreens().Cut(kHintsLeft, kHintsTop, kHintsWidth, kHintsHeight);
}

struct sLevelHints
{
    const char* level;
    int framesToPlay; ///< From the first start to the player in hand, past any opening.
    const char* words;
};

/// Each level names its buttons itself. A level started again from its quick save, as the level select's resume
/// starts it, has a screen of its own that a fresh start's opening never reaches: it shows the words all the same.
class SecondStart : public testing::TestWithParam<sLevelHints>
{
};

TEST_P(SecondStart, ALevelResumedShowsItsKeyHintsWithTheirWords)
{
    const sLevelHints& level = GetParam();
    sLevelStartParams resume;
    {
        PlayStage first(level.level, TestGame::Start::ByCaller);
        first.Frames(level.framesToPlay);
        EXPECT_EQ(Hints(first), level.words) << "the first start";
        ASSERT_TRUE(first.Game().GetSnapshot()) << "the first checkpoint keeps a quick save";
        resume = first.Game().GetStartParams();
        resume.snapshot = first.Game().GetSnapshot();
    }

    PlayStage second(resume);
    second.Frames(30);
    EXPECT_EQ(Hints(second), level.words);
    // Both levels name the face buttons alike, so their hints look alike.
    EXPECT_EQ(MismatchFromReference(DrawHints(second), "screens/campaign/base", "hints_second_start"), "");
}

constexpr const char* kFaceButtons = "shown Jump, hidden, shown Strike, shown Throw";
INSTANTIATE_TEST_SUITE_P(Levels, SecondStart,
                         testing::Values(sLevelHints{"foundry", 5 * 60, kFaceButtons},
                                         sLevelHints{"countinghouse", 30, kFaceButtons}),
                         [](const testing::TestParamInfo<sLevelHints>& info) { return std::string(info.param.level); });

} // namespace
