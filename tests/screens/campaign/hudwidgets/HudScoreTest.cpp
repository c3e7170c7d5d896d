#include "screens/campaign/hudwidgets/HudStage.h"

#include "support/Printers.h"
#include "ui/DuloScreen.h"
#include "ui/widgets/Label.h"

#include <gtest/gtest.h>

namespace
{

std::string Formatted(std::uint32_t id, const auto&... arguments)
{
    return LocString::Format(LocString::LocStringByHash(cHashedString(id)), arguments...).ToUtf8();
}

std::size_t RootCount(const UI::Form& form)
{
    return dynamic_cast<UI::DuloScreen&>(*form.GetScreen()).GetRoots().size();
}

class HudScore : public testing::Test
{
protected:
    HudScore() { score.Reset(0, 1); }

    HudStage stage;
    HudScoreGroup& score = stage.form.score;
};

TEST_F(HudScore, AwardsCollectInThePanelAndFlyIntoTheScoreTogether)
{
    score.AddScore(100, 1, 2, LocString::FromText("Sneak"));
    EXPECT_EQ(stage.Text("multiTxt"), Formatted(0xAA402015, 2));
    EXPECT_TRUE(stage.Shown("scoreGrp.bonusGrp"));
    score.Update(0.5f);
    score.Update(0.5f);
    score.AddScore(600, 2, 2, LocString::FromText("Takedown"));
    EXPECT_EQ(stage.Text("multiTxt"), Formatted(0xAA402015, 2));
    EXPECT_EQ(stage.Text("scoreGrp.bonusGrp.actionTxt0"), "Sneak");
    EXPECT_EQ(stage.Text("scoreGrp.bonusGrp.actionTxt1"), Formatted(0xE2E16A42, L"Takedown", 300, 2));
    EXPECT_FALSE(stage.Shown("scoreGrp.bonusGrp.actionTxt2"));
    EXPECT_EQ(stage.Text("scoreGrp.bonusGrp.bonusTxt"), Formatted(0x205BA3FC, 700));

    const std::size_t roots = RootCount(stage.form);
    for (int frame = 1; frame <= 5; ++frame)
    {
        score.Update(0.5f);
        EXPECT_EQ(stage.Text("scoreTxt"), "0") << frame;
    }
    EXPECT_TRUE(stage.Shown("scoreGrp.bonusGrp"));
    score.Update(0.5f);
    EXPECT_EQ(stage.Text("scoreTxt"), "700") << "the total flies and lands in the sixth frame";
    EXPECT_FALSE(stage.Shown("scoreGrp.bonusGrp"));
    EXPECT_TRUE(score.flyers.empty());
    EXPECT_EQ(stage.TakeSounds(), "tovak/GUI/bonus_score ");
    EXPECT_EQ(RootCount(stage.form), roots) << "the flyer's copy leaves the screen";

    score.group.SetVisible(false);
    score.AddScore(50, 1, 1, LocString::FromText("Coin"));
    EXPECT_EQ(stage.Text("scoreTxt"), "750");
    EXPECT_TRUE(score.flyers.empty());
}

TEST_F(HudScore, FourthReasonPushesTheOldestOutAndPenaltiesCollectApart)
{
    for (const char* reason : {"One", "Two", "Three", "Four"})
        score.AddScore(10, 1, 1, LocString::FromText(reason));
    EXPECT_EQ(stage.Text("scoreGrp.bonusGrp.actionTxt0"), "Two");
    EXPECT_EQ(stage.Text("scoreGrp.bonusGrp.actionTxt2"), "Four");
    EXPECT_EQ(stage.Text("scoreGrp.bonusGrp.bonusTxt"), Formatted(0x205BA3FC, 40));

    score.AddScore(-25, 1, 1, LocString::FromText("Seen"));
    EXPECT_TRUE(stage.Shown("scoreGrp.penaltyGrp"));
    EXPECT_EQ(stage.Text("scoreGrp.penaltyGrp.actionTxt0"), "Seen");
    score.AddScore(0, 1, 3, LocString::FromText("Nothing"));
    EXPECT_EQ(stage.Text("multiTxt"), Formatted(0xAA402015, 3)) << "points of 0 change only the multiplier";
    EXPECT_EQ(stage.Text("scoreGrp.bonusGrp.actionTxt2"), "Four");

    EXPECT_EQ(stage.Text("scoreGrp.penaltyGrp.bonusTxt"), Formatted(0x205BA3FC, -25));

    score.Update(2.9f);
    score.Update(0.15f);
    ASSERT_EQ(score.flyers.size(), 2u) << "in flight";
    EXPECT_EQ(score.flyers.front()->label.GetText().ToUtf8(), Formatted(0x205BA3FC, 40));
    EXPECT_EQ(stage.TakeSounds(), "tovak/GUI/bonus_score tovak/GUI/penalty_score ");
    EXPECT_EQ(stage.Text("scoreTxt"), "0");
    score.Update(0.1f);
    EXPECT_EQ(stage.Text("scoreTxt"), "15");
    EXPECT_TRUE(score.flyers.empty());
}

TEST_F(HudScore, ScoreGrowsRightFromAFixedLeftEdge)
{
    const UI::WidgetInstance& text = stage.Find("scoreTxt");
    const float left = score.score.anchorX;
    score.score.SetScore(123456);
    EXPECT_FLOAT_EQ(text.GetPosition().x, left + score.score.score.GetTextExtent().x * 0.5f);
    EXPECT_GT(score.score.score.GetTextExtent().x, 0.0f);
}

TEST_F(HudScore, FloaterRisesFadesAndLeavesTheScreen)
{
    stage.config->general.floaterDuration = 2.0f;
    HudFloaters& floaters = stage.form.floaters;
    floaters.enabled = true;
    const std::size_t roots = RootCount(stage.form);
    floaters.AddPoints(LocString::FromText("Sneak"), 100, {100.0f, 200.0f});
    ASSERT_EQ(floaters.floaters.size(), 1u);
    EXPECT_EQ(floaters.floaters.front()->text.GetText().ToUtf8(), Formatted(0x8905449A, 100, L"Sneak"));
    EXPECT_EQ(RootCount(stage.form), roots + 1);

    floaters.Update(0.5f, stage.view, stage.level.Simulation());
    const HudFloater& floater = *floaters.floaters.front();
    EXPECT_POINT_NEAR(floater.widget.GetPosition(), 0.078125f, 0.32222f, 1e-5f);
    EXPECT_FLOAT_EQ(floater.widget.GetInstance()->GetTransform().m[0], 1.25f);
    EXPECT_EQ(floater.text.Get()->GetTextColour().a, 191);

    for (int update = 2; update <= 4; ++update)
        floaters.Update(0.5f, stage.view, stage.level.Simulation());
    EXPECT_TRUE(floaters.floaters.empty());
    EXPECT_EQ(RootCount(stage.form), roots);

    floaters.enabled = false;
    floaters.AddPoints(LocString::FromText("Sneak"), 100, {});
    EXPECT_TRUE(floaters.floaters.empty()) << "only while enabled";
}

TEST_F(HudScore, FloaterOnAnItemFollowsItAndStaysWhereItWasWhenTheItemGoes)
{
    stage.config->general.floaterDuration = 1.0f;
    HudFloaters& floaters = stage.form.floaters;
    floaters.enabled = true;
    floaters.Add({0.0f, 50.0f}, LocString::FromText("Hey"), {255, 0, 0, 255}, stage.Player().GetId());
    floaters.Add({0.0f, 50.0f}, LocString::FromText("Gone"), {255, 0, 0, 255}, 987654);
    floaters.Update(0.5f, stage.view, stage.level.Simulation());
    const Vect2 over = stage.Player().GetPosition() + Vect2{0.0f, 50.0f + 32.0f};
    EXPECT_POINT_NEAR(floaters.floaters.front()->widget.GetPosition(), over.x / 1280.0f, over.y / 720.0f, 1e-5f);
    EXPECT_POINT_NEAR(floaters.floaters.back()->widget.GetPosition(), 0.0f, 82.0f / 720.0f, 1e-5f);
    EXPECT_EQ(floaters.floaters.front()->text.Get()->GetTextColour(), (Colour32{255, 0, 0, 128}));
}

} // namespace
