#include "ui/widgets/Spinner.h"
#include "ui/widgets/NumericSpinner.h"
#include "ui/widgets/WidgetScreen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace
{
using Input::KeyId;
using Platform::PadKey;
using Strings = std::vector<std::string>;

// Spinners 0.4 wide with an arrow of a fifth of that at each end: on "n" the left arrow spans pixels 384-486 and
// the right one 794-896 of row 360; "s" lies 0.2 lower, at row 504.
constexpr std::string_view kSpinners = R"(
templates = { label{ name = "choice", size = { 0.2, 0.1 }, text = "?" } }
numeric_spinner{ name = "n", at = { 0.5, 0.5 }, size = { 0.4, 0.1 }, minimum = 0, maximum = 10,
                 parts = { leftarrow = { offset = { -0.4, 0 }, size = { 0.2, 1 } },
                           rightarrow = { offset = { 0.4, 0 }, size = { 0.2, 1 } } },
                 neighbours = { down = "s" } }
numeric_spinner{ name = "high", at = { 0.5, 0.9 }, size = { 0.4, 0.1 }, minimum = 8, maximum = 12 }
numeric_spinner{ name = "wide", at = { 0.5, 0.7 }, size = { 0.4, 0.1 }, minimum = 0, maximum = 2147483647 }
spinner{ name = "s", at = { 0.5, 0.3 }, size = { 0.4, 0.1 }, item_template = "choice",
         parts = { leftarrow = { offset = { -0.4, 0 }, size = { 0.2, 1 } },
                   rightarrow = { offset = { 0.4, 0 }, size = { 0.2, 1 } } } }
)";

TEST(NumericSpinner, StopsAtItsMaximum)
{
    WidgetScreen screen(kSpinners);
    auto& spinner = screen.Get<UI::DuloNumericSpinner>("n");
    screen.Focus("n");
    spinner.SetValue(9);
    EventLog events(spinner);
    screen.TakeSounds();
    spinner.SetValue(15);
    EXPECT_EQ(spinner.GetValue(), 10);
    EXPECT_EQ(events.Take(), Strings{"8 (9, 10, -1)"});
    EXPECT_EQ(screen.TakeSounds(), Strings{"navigate"});
    EXPECT_EQ(spinner.GetRightArrowState(), "disabled"_hash);
    EXPECT_EQ(spinner.GetLeftArrowState(), "active"_hash);
    screen.TapKey(KeyId::Right);
    screen.TapPad(PadKey::DpadRight);
    EXPECT_EQ(spinner.GetValue(), 10);
    EXPECT_EQ(events.Take(), Strings{});
    screen.TapPad(PadKey::StickLeft);
    EXPECT_EQ(spinner.GetValue(), 9);
}

TEST(NumericSpinner, AMaximumBelowTheMinimumIsTheMinimum)
{
    WidgetScreen screen(kSpinners);
    auto& spinner = screen.Get<UI::DuloNumericSpinner>("high");
    EXPECT_EQ(spinner.GetValue(), 0);
    EventLog events(spinner);
    spinner.SetMax(5);
    EXPECT_EQ(spinner.GetMaximum(), 8);
    EXPECT_EQ(spinner.GetValue(), 8);
    EXPECT_EQ(events.Take(), Strings{"8 (0, 8, -1)"});
}

TEST(NumericSpinner, AFreshValueIsClampedByItsFirstStep)
{
    WidgetScreen screen(kSpinners);
    auto& spinner = screen.Get<UI::DuloNumericSpinner>("high");
    screen.Focus("high");
    screen.TapKey(KeyId::Left);
    EXPECT_EQ(spinner.GetValue(), 8);
}

TEST(NumericSpinner, AStepStopsAtTheLargestWholeNumber)
{
    WidgetScreen screen(kSpinners);
    auto& spinner = screen.Get<UI::DuloNumericSpinner>("wide");
    screen.Focus("wide");
    spinner.SetValue(std::numeric_limits<std::int32_t>::max());
    EventLog events(spinner);
    screen.TapKey(KeyId::Right);
    screen.TapPad(PadKey::DpadRight);
    EXPECT_EQ(spinner.GetValue(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(events.Take(), Strings{});
}

TEST(NumericSpinner, ArrowsTakeClicksWithoutTheFocus)
{
    WidgetScreen screen(kSpinners);
    auto& spinner = screen.Get<UI::DuloNumericSpinner>("n");
    spinner.SetValue(5);
    screen.Focus("high");
    UI::NumericSpinner handle;
    ASSERT_TRUE(screen.Bind(handle, "n"));
    std::vector<std::pair<float, float>> changes;
    handle.onValueChanged = [&](float from, float to) { changes.emplace_back(from, to); };
    screen.Click(400, 360);
    EXPECT_EQ(spinner.GetValue(), 4);
    screen.Click(880, 360);
    screen.Click(880, 360);
    EXPECT_EQ(spinner.GetValue(), 6);
    EXPECT_EQ(changes, (std::vector<std::pair<float, float>>{{5, 4}, {4, 5}, {5, 6}}));
    screen.Click(640, 360);
    EXPECT_EQ(spinner.GetValue(), 6);
}

TEST(NumericSpinner, UpAndDownMoveTheFocusAndAcceptDoesNothing)
{
    WidgetScreen screen(kSpinners);
    auto& spinner = screen.Get<UI::DuloNumericSpinner>("n");
    spinner.SetValue(5);
    screen.Focus("n");
    screen.TapKey(KeyId::Enter);
    screen.TapPad(PadKey::A);
    screen.TapKey(KeyId::Down);
    EXPECT_TRUE(screen.HasFocus("s"));
    EXPECT_EQ(spinner.GetValue(), 5);
}

TEST(Spinner, StepsThroughItsItemsAndStopsAtTheFirst)
{
    WidgetScreen screen(kSpinners);
    auto& spinner = screen.Get<UI::DuloSpinner>("s");
    for (int item = 0; item < 3; ++item)
        EXPECT_EQ(spinner.AddItem(), item);
    EXPECT_EQ(spinner.GetSelection(-1), UI::kNoIndex);
    UI::Spinner handle;
    ASSERT_TRUE(screen.Bind(handle, "s"));
    std::vector<std::pair<int, int>> changes;
    handle.onValueChanged = [&](int from, int to) { changes.emplace_back(from, to); };
    EventLog events(spinner);
    spinner.SetSelection(1, -1, false);
    screen.Focus("s");
    screen.TakeSounds();
    screen.TapKey(KeyId::Left);
    EXPECT_EQ(spinner.GetSelection(-1), 0);
    EXPECT_EQ(spinner.GetLeftArrowState(), "disabled"_hash);
    screen.TapPad(PadKey::DpadLeft);
    EXPECT_EQ(events.Take(), (Strings{"8 (-11, 1, -1)", "8 (1, 0, -1)"}));
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{-11, 1}, {1, 0}}));
    EXPECT_EQ(screen.TakeSounds(), Strings{"navigate"});
    screen.Click(880, 504);
    screen.Click(880, 504);
    EXPECT_EQ(spinner.GetSelection(-1), 2);
    EXPECT_EQ(spinner.GetRightArrowState(), "disabled"_hash);
}

} // namespace
