#include "screens/frontend/LevelSummaryWidget.h"
#include "screens/frontend/FrontEndStage.h"
#include "screens/frontend/LevelSummary.h"
#include "ui/WidgetInstance.h"
#include "ui/toolkit/UITestSupport.h"
#include "ui/widgets/Image.h"

#include <gtest/gtest.h>

namespace
{

/// The summary group as the pause menu and the map place it: star pictures at x 0.30, 0.50 and 0.70.
constexpr const char* kLayout = R"(
local function star(i, x)
    return group{ name = "star" .. i, at = { x, 0 }, children = {
        image{ name = "image", size = { 0.05, 0.05 }, textures = { locked = "star_locked.tex", unlocked = "star_unlocked.tex" } },
        label{ name = "score", at = { 0, -0.05 }, size = { 0.1, 0.04 } } } }
end
local function seal(i)
    return group{ name = "seal" .. i, at = { -0.1 + 0.1 * i, -0.2 }, children = {
        image{ name = "image", size = { 0.05, 0.05 } }, image{ name = "strikeImg", size = { 0.05, 0.01 } },
        label{ name = "text", size = { 0.1, 0.04 } } } }
end
local function scroll(i)
    return group{ name = "scroll" .. i, children = { image{ name = "image", size = { 0.05, 0.05 } } } }
end
group{ name = "summary", at = { 0.5, 0.5 }, children = {
    group{ name = "stars", children = { star(0, -0.2), star(1, 0), star(2, 0.2) } },
    group{ name = "seals", children = { seal(0), seal(1), seal(2) } },
    group{ name = "scrolls", at = { 0, -0.3 }, children = { scroll(0), scroll(1), scroll(2) } },
    label{ name = "currentScore", at = { -0.1, 0.1 }, size = { 0.1, 0.04 } },
    image{ name = "currentScoreArrow", at = { -0.1, 0.06 }, size = { 0.02, 0.02 } } } }
)";

LevelSummary Summary(std::array<std::int32_t, 3> targets, std::int32_t best)
{
    LevelSummary summary;
    summary.hasGrades = true;
    summary.bestScore = best;
    for (const std::int32_t target : targets)
        summary.stars.push_back({target, best >= target});
    return summary;
}

class LevelSummaryWidgetTest : public testing::Test
{
protected:
    LevelSummaryWidgetTest() : form(ui.Show(kLayout)) { widget.Bind("summary", *form); }

    UI::WidgetInstance& At(const char* path) const { return FrontEndStage::Find(*form, path); }
    float MarkerX() const { return At("summary.currentScore").GetAbsolutePosition().x; }

    UIFixture ui{true};
    std::unique_ptr<UI::Form> form;
    LevelSummaryWidget widget;
};

TEST_F(LevelSummaryWidgetTest, TheMarkerSlidesAlongTheStarsByTheBestScore)
{
    const struct
    {
        std::array<std::int32_t, 3> targets;
        std::int32_t best;
        bool shown;
        float x;
    } cases[] = {
        {{1000, 2000, 3000}, 2500, true, 0.60f},
        {{1000, 2000, 3000}, 2000, true, 0.50f},
        {{1000, 2000, 3000}, 9000, true, 0.70f},
        {{1000, 3000, 2000}, 2500, false, 0.0f},
    };
    for (const auto& c : cases)
    {
        widget.Show(Summary(c.targets, c.best));
        ASSERT_EQ(At("summary.currentScore").IsVisible(), c.shown) << c.best;
        EXPECT_EQ(At("summary.currentScoreArrow").IsVisible(), c.shown);
        if (c.shown)
        {
            EXPECT_NEAR(MarkerX(), c.x, 1e-5f) << c.best;
            EXPECT_NEAR(At("summary.currentScoreArrow").GetAbsolutePosition().x, c.x, 1e-5f);
            EXPECT_NEAR(At("summary.currentScore").GetAbsolutePosition().y, 0.6f, 1e-5f) << "y stays";
        }
    }
}

TEST_F(LevelSummaryWidgetTest, StarsSealsAndScrollsTakeTheirStatesColours)
{
    LevelSummary summary = Summary({1000, 2000, 3000}, 1500);
    summary.seals = {{"seals/a.tex", LocString::FromText("A"), true, false}, {"seals/b.tex", {}, false, true}};
    summary.scrolls = {{"scroll.tex", true}};
    widget.Show(summary);

    const auto& star0 = static_cast<UI::DuloImage&>(At("summary.stars.star0.image"));
    EXPECT_EQ(star0.GetImage(), "unlocked"_hash);
    EXPECT_EQ(star0.GetColour(), (Colour32{255, 255, 255, 255}));
    EXPECT_EQ(static_cast<UI::DuloImage&>(At("summary.stars.star1.image")).GetImage(), "locked"_hash);
    EXPECT_EQ(At("summary.stars.star1.image").GetColour(), (Colour32{63, 63, 63, 255}));
    EXPECT_FALSE(At("summary.seals.seal0.strikeImg").IsVisible());
    EXPECT_TRUE(At("summary.seals.seal1.strikeImg").IsVisible()) << "a failed seal is struck";
    EXPECT_FALSE(At("summary.seals.seal2.image").IsVisible());
    EXPECT_FALSE(At("summary.seals.seal2.text").IsVisible());
    EXPECT_TRUE(At("summary.scrolls.scroll0.image").IsVisible());
    EXPECT_FALSE(At("summary.scrolls.scroll1.image").IsVisible());

    widget.ShowStars(summary, false);
    EXPECT_EQ(star0.GetImage(), "locked"_hash) << "counting up shows no star achieved";

    summary.honour = LevelSummary::kFullHonour;
    widget.Show(summary);
    for (const char* path : {"summary.stars.star1.image", "summary.seals.seal1.image", "summary.scrolls.scroll0.image"})
        EXPECT_EQ(At(path).GetColour(), LevelSummaryWidget::kGoldColour) << path;
}

TEST_F(LevelSummaryWidgetTest, StarsWithoutTargetsHideTheirGroup)
{
    widget.Show(Summary({0, 0, 0}, 0));
    EXPECT_FALSE(At("summary.stars").IsVisible());
    EXPECT_FALSE(At("summary.seals").IsVisible());
    widget.Show(LevelSummary{});
    EXPECT_FALSE(At("summary.stars.star0.image").IsVisible());
}

} // namespace
