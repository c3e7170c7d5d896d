#include "screens/campaign/hud/WidgetTween.h"

#include "support/Printers.h"
#include "ui/WidgetInstance.h"
#include "ui/toolkit/UITestSupport.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"

#include <gtest/gtest.h>

namespace
{

constexpr std::string_view kPanel = R"(
group{ name = "panel", at = { 0.25, 0.5 }, size = { 0.5, 0.5 }, children = {
    label{ name = "score", at = { 0.1, 0.1 }, size = { 0.2, 0.1 } },
    image{ name = "icon", at = { -0.1, 0 }, size = { 0.1, 0.1 } },
} }
)";

/// The horizontal scale of the widget's transform.
float ScaleX(const UI::Widget& widget)
{
    return widget.GetInstance()->GetTransform().m[0];
}

class Tween : public testing::Test, protected UIFixture
{
protected:
    Tween()
    {
        form->BindWidget(score, "panel.score");
        form->BindWidget(icon, "panel.icon");
    }

    std::unique_ptr<UI::Form> form = Show(kPanel);
    UI::Label score;
    UI::Image icon;
};

/// A screen that pops its label from its per-frame update, as the HUD's groups do.
class PoppingForm : public UI::Form
{
public:
    explicit PoppingForm(UI::cScreenManager& manager) : Form(manager)
    {
        LoadScreen("test.dulo");
        BindWidget(score, "panel.score");
    }

    void Update(float dt) override { pops.Update(dt); }

    WidgetTweenMap pops;
    UI::Label score;
};

TEST_F(Tween, PopGrowsALabelAndEndsTheFrameAfterItsDuration)
{
    PoppingForm popping(manager);
    manager.ActivateForm(popping.GetScreenId());
    popping.pops.StartPop(popping.score);
    const UI::WidgetInstance& label = *popping.score.GetInstance();

    manager.Update(0.2f);
    EXPECT_FLOAT_EQ(label.GetTransform().m[0], 1.2f);
    EXPECT_FLOAT_EQ(label.GetTransform().m[5], 1.2f);
    manager.Update(0.35f);
    EXPECT_EQ(label.GetTransform(), Matrix4().SetScale({1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(popping.score.Get()->GetTextColour(), UI::DuloLabel::kNoOverride) << "a pop has no alpha keys";

    manager.Update(0.1f);
    const WidgetTween& fresh = popping.pops.Get(popping.score);
    EXPECT_EQ(fresh.time, 0.0f);
    EXPECT_EQ(fresh.duration, 1.0f);
    EXPECT_TRUE(fresh.scale.IsEmpty());
}

TEST_F(Tween, RestartedPopBeginsAgainWithOneSetOfKeysAndKeepsItsOtherCurves)
{
    WidgetTweenMap pops;
    pops.Get(icon).alpha.AddKey(0.0f, 0.5f);
    pops.StartPop(icon);
    pops.Update(0.2f);
    pops.StartPop(icon);
    const WidgetTween& pop = pops.Get(icon);
    EXPECT_EQ(pop.time, 0.0f);
    EXPECT_EQ(pop.scale.keys.size(), 4u);
    EXPECT_EQ(pop.alpha.keys.size(), 1u);

    pops.Update(0.025f);
    EXPECT_FLOAT_EQ(ScaleX(icon), 1.25f);
}

TEST_F(Tween, AnUpdateLongerThanTheTweenAppliesItsEndOnce)
{
    WidgetTweenMap map;
    WidgetTween& fade = map.Get(icon);
    fade.alpha.AddKey(0.0f, 1.0f);
    fade.alpha.AddKey(1.0f, 0.0f);
    map.Update(5.0f);
    EXPECT_EQ(icon.GetInstance()->GetColour(), (Colour32{255, 255, 255, 0}));

    icon.SetColour(UI::kOpaqueWhite);
    map.Update(0.1f);
    EXPECT_EQ(icon.GetInstance()->GetColour(), UI::kOpaqueWhite) << "the ended tween is dropped, not applied";
}

TEST_F(Tween, PositionIsAbsoluteAndScaleReplacesTheWholeTransform)
{
    WidgetTween tween;
    tween.position.AddKey(0.0f, {0.0f, 0.0f});
    tween.position.AddKey(1.0f, {0.8f, 0.4f});
    tween.scale.AddKey(0.0f, {2.0f, 3.0f});
    tween.scale.AddKey(1.0f, {2.0f, 3.0f});
    tween.time = 0.5f;
    score.GetInstance()->SetTransform(Matrix4().SetRotationZ(1.0f));
    tween.Apply(score, 0.0f);

    EXPECT_FLOAT_EQ(score.GetAbsolutePosition().x, 0.4f);
    EXPECT_FLOAT_EQ(score.GetAbsolutePosition().y, 0.2f);
    EXPECT_FLOAT_EQ(score.GetPosition().x, 0.15f);
    EXPECT_EQ(score.GetInstance()->GetTransform(), Matrix4().SetScale({2.0f, 3.0f, 0.0f}));
}

TEST_F(Tween, AlphaTintsAnImageButColoursALabelsText)
{
    WidgetTween tween;
    tween.alpha.AddKey(0.0f, 0.0f);
    tween.alpha.AddKey(1.0f, 1.0f);
    tween.time = 0.5f;
    tween.Apply(icon, 0.0f);
    tween.Apply(score, 0.0f);
    EXPECT_EQ(icon.GetInstance()->GetColour(), (Colour32{255, 255, 255, 127}));
    EXPECT_EQ(score.Get()->GetTextColour(), (Colour32{255, 255, 255, 127}));
    EXPECT_EQ(score.GetInstance()->GetColour(), UI::kOpaqueWhite);
}

TEST_F(Tween, EasesTheProgressBeforeSampling)
{
    const struct
    {
        float ease;
        float x;
    } cases[] = {{0.0f, 0.5f}, {-1.0f, 0.28325f}, {1.0f, 0.75f}, {0.5f, 0.625f}, {-3.0f, 0.28325f}};
    for (const auto& sample : cases)
    {
        WidgetTween tween;
        tween.position.AddKey(0.0f, {0.0f, 0.0f});
        tween.position.AddKey(1.0f, {1.0f, 0.0f});
        tween.time = 0.5f;
        tween.Apply(score, sample.ease);
        EXPECT_NEAR(score.GetAbsolutePosition().x, sample.x, 1e-5f) << sample.ease;
    }
}

TEST_F(Tween, ACurveActsOnlyBetweenItsFirstAndLastKeys)
{
    // The first key at 0 still counts, as progress never falls below a millionth; one at 0.5 waits for it.
    WidgetTween tween;
    tween.alpha.AddKey(0.0f, 0.25f);
    tween.alpha.AddKey(1.0f, 0.25f);
    tween.scale.AddKey(0.5f, {2.0f, 2.0f});
    tween.scale.AddKey(0.75f, {4.0f, 4.0f});
    tween.time = 0.0f;
    tween.Apply(icon, 0.0f);
    EXPECT_EQ(icon.GetInstance()->GetColour().a, 63);
    EXPECT_EQ(ScaleX(icon), 1.0f);

    tween.time = 0.75f;
    tween.Apply(icon, 0.0f);
    EXPECT_EQ(ScaleX(icon), 4.0f) << "the last key's time is inside";
    tween.time = 0.9f;
    icon.GetInstance()->SetTransform({});
    tween.Apply(icon, 0.0f);
    EXPECT_EQ(ScaleX(icon), 1.0f) << "past the last key the scale is left alone";
}

TEST_F(Tween, KeysOfOneTimeKeepTheLaterAddedFirst)
{
    WidgetTween tween;
    tween.position.AddKey(0.0f, {0.0f, 0.0f});
    tween.position.AddKey(0.5f, {0.1f, 0.0f});
    tween.position.AddKey(0.5f, {0.9f, 0.0f});
    tween.position.AddKey(1.0f, {0.9f, 0.0f});
    tween.time = 0.5f;
    tween.Apply(score, 0.0f);
    EXPECT_FLOAT_EQ(score.GetAbsolutePosition().x, 0.9f);
}

TEST_F(Tween, ANonPositiveDurationShowsTheEnd)
{
    for (const float duration : {0.0f, -1.0f})
    {
        WidgetTween tween;
        tween.duration = duration;
        tween.alpha.AddKey(0.0f, 1.0f);
        tween.alpha.AddKey(1.0f, 0.0f);
        tween.Apply(icon, 0.0f);
        EXPECT_EQ(icon.GetInstance()->GetColour(), (Colour32{255, 255, 255, 0})) << duration;
        icon.SetColour(UI::kOpaqueWhite);
    }
}

TEST(UnboundTween, DoesNothing)
{
    UI::Label label;
    WidgetTweenMap map;
    WidgetTween& tween = map.Get(label);
    tween.scale.AddKey(0.0f, {2.0f, 2.0f});
    tween.position.AddKey(0.0f, {2.0f, 2.0f});
    tween.alpha.AddKey(0.0f, 0.5f);
    tween.scale.AddKey(1.0f, {2.0f, 2.0f});
    map.Update(0.5f);
    EXPECT_FALSE(label.IsBound());
    EXPECT_EQ(label.GetPosition(), Vect2{});
}

} // namespace
