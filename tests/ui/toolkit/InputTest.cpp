#include "platform/window/Gamepads.h"
#include "ui/PointerState.h"
#include "ui/toolkit/UITestSupport.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Image.h"

#include <gtest/gtest.h>

namespace
{

using Input::EventKind;

/// Three buttons in a row whose right neighbours go round.
constexpr std::string_view kRow = R"(
button{ name = "a", at = { 0.2, 0.5 }, size = { 0.1, 0.1 }, neighbours = { right = "b" }, bindings = { back = "click" } }
button{ name = "b", at = { 0.4, 0.5 }, size = { 0.1, 0.1 }, neighbours = { right = "c" } }
button{ name = "c", at = { 0.6, 0.5 }, size = { 0.1, 0.1 }, neighbours = { right = "a" } }
image{ name = "plate", size = { 100, 20 } }
)";

constexpr std::uint32_t kRightKey = 89;

class FocusAndInput : public testing::Test, protected UIFixture
{
protected:
    FocusAndInput()
    {
        for (auto [handle, path] : {std::pair{&a, "a"}, {&b, "b"}, {&c, "c"}})
        {
            EXPECT_TRUE(form->BindWidget(*handle, path));
            handle->onClick = [this, path](UI::Button&, const Input::sInputEvent&) { clicks += path; };
        }
        a.SetFocus();
    }

    std::unique_ptr<UI::Form> form = Show(kRow);
    UI::Button a, b, c;
    std::string clicks;
};

TEST_F(FocusAndInput, NavigationPassesOverADisabledNeighbour)
{
    b.Get()->SetEnabled(false);
    Press(EventKind::KeyPress, kRightKey);
    EXPECT_TRUE(c.HasFocus());
    EXPECT_EQ(heard.played, "nav ");

    Press(EventKind::KeyPress, kRightKey);
    EXPECT_TRUE(a.HasFocus());
}

TEST_F(FocusAndInput, NavigationThatComesBackRoundEndsWithoutMoving)
{
    b.Get()->SetEnabled(false);
    c.Get()->SetVisible(false);
    Press(EventKind::KeyPress, kRightKey);
    EXPECT_TRUE(a.HasFocus());
    EXPECT_EQ(heard.played, "");
}

TEST_F(FocusAndInput, ABoundPadKeyClicksOnItsReleaseAfterItsPress)
{
    const auto back = static_cast<std::uint32_t>(Platform::PadKey::Back);
    Press(EventKind::PadRelease, back, 0);
    EXPECT_EQ(clicks, "");
    Press(EventKind::PadPress, back, 0);
    EXPECT_EQ(clicks, "");
    Press(EventKind::PadRelease, back, 0);
    EXPECT_EQ(clicks, "a");
    EXPECT_EQ(heard.played, "back ");

    Press(EventKind::KeyPress, back);
    Press(EventKind::KeyRelease, back);
    EXPECT_EQ(clicks, "a") << "a keyboard key of the same number is another key";
}

TEST_F(FocusAndInput, APointerClickIsAPressAndAReleaseOverTheWidget)
{
    Point(EventKind::PointerPress, {0.41f, 0.5f});
    EXPECT_TRUE(b.HasFocus());
    Point(EventKind::PointerMove, {0.9f, 0.9f});
    Point(EventKind::PointerRelease, {0.9f, 0.9f});
    EXPECT_EQ(clicks, "");

    Point(EventKind::PointerPress, {0.41f, 0.5f});
    Point(EventKind::PointerRelease, {0.39f, 0.52f}, 3);
    EXPECT_EQ(clicks, "") << "another button's release";
    Point(EventKind::PointerRelease, {0.39f, 0.52f});
    EXPECT_EQ(clicks, "b");
}

TEST_F(FocusAndInput, HoveringMovesTheFocusToAnEnabledWidgetOnly)
{
    c.Get()->SetEnabled(false);
    Point(EventKind::PointerMove, {0.6f, 0.5f});
    EXPECT_TRUE(a.HasFocus());
    Point(EventKind::PointerMove, {0.4f, 0.5f});
    EXPECT_TRUE(b.HasFocus());
}

TEST_F(FocusAndInput, TheAcceptKeyClicksTheFocusedWidget)
{
    b.SetFocus();
    Press(EventKind::KeyPress, 1);
    Press(EventKind::KeyRelease, 1);
    EXPECT_EQ(clicks, "b");
    EXPECT_EQ(heard.played, "click ");
}

TEST_F(FocusAndInput, APartIsHitWhereItsRegionLies)
{
    UI::Image plate;
    ASSERT_TRUE(form->BindWidget(plate, "plate"));
    const UI::PartRegionList regions{{"label"_hash, {0.4f, 0.0f}, {0.2f, 1.0f}}};
    const auto hits = [&](float x) { return UI::HitTestPart(*plate.Get(), regions, {x, 0.0f}, "label"_hash); };
    EXPECT_FALSE(hits(29.9f));
    EXPECT_TRUE(hits(30.0f));
    EXPECT_TRUE(hits(50.0f));
    EXPECT_FALSE(hits(50.1f));
    EXPECT_TRUE(UI::HitTestPart(*plate.Get(), regions, {-49.0f, 0.0f}, "other"_hash)) << "the whole widget";
}

} // namespace
