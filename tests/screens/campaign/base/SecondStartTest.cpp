#include "rendering/device/Graphics.h"
#include "rendering/device/RenderState.h"
#include "screens/campaign/base/PlayStage.h"
#include "screens/frontend/FrontEndStage.h"
#include "support/gpu/ReferenceImage.h"
#include "ui/widgets/Label.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

/// The opening and its hand-over to play.
constexpr int kOpeningFrames = 5 * 60;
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
    FGraphics::BeginFrame();
    FGraphics::Clear(kBlack);
    FGraphics::SetBlendMode(FGraphics::BlendMode::Alpha);
    play.host->GetManager().Draw(0.0f, nullptr);
    const Picture screen = Picture::OfBackBuffer();
    FGraphics::EndFrame();
    Picture corner{.width = kHintsWidth, .height = kHintsHeight};
    for (int y = 0; y < kHintsHeight; ++y)
        for (int x = 0; x < kHintsWidth; ++x)
            corner.pixels.push_back(screen.At(kHintsLeft + x, kHintsTop + y));
    return corner;
}

/// A foundry started again from its quick save, as the level select's resume starts it, has a screen of its own
/// that the opening never reaches: the level gives it the hints' words all the same.
TEST(SecondStart, TheFoundryResumedShowsItsKeyHintsWithTheirWords)
{
    constexpr const char* kWords = "shown Jump, hidden, shown Strike, shown Throw";
    sLevelStartParams resume;
    {
        PlayStage first("foundry", TestGame::Start::ByCaller);
        first.Frames(kOpeningFrames);
        EXPECT_EQ(Hints(first), kWords) << "the first start";
        ASSERT_TRUE(first.Game().GetSnapshot()) << "the first checkpoint keeps a quick save";
        resume = first.Game().GetStartParams();
        resume.snapshot = first.Game().GetSnapshot();
    }

    PlayStage second(resume);
    second.Frames(30);
    EXPECT_EQ(Hints(second), kWords);
    EXPECT_EQ(MismatchFromReference(DrawHints(second), "screens/campaign/base", "hints_second_start"), "");
}

} // namespace
