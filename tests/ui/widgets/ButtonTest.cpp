#include "ui/widgets/Button.h"
#include "ui/widgets/CheckBox.h"
#include "ui/widgets/WidgetScreen.h"

#include "support/gpu/BlockFont.h"

#include <gtest/gtest.h>

namespace
{
using Input::EventKind;
using Input::KeyId;
using Platform::PadKey;
using Strings = std::vector<std::string>;

// Three buttons in a row at pixels (320, 360), (640, 360) and (960, 360); c is clicked by the pad's back button.
// d, at (640, 576), has a click sound of its own.
constexpr std::string_view kRow = R"(
button{ name = "a", at = { 0.25, 0.5 }, size = { 0.2, 0.1 }, text = "A", neighbours = { right = "b" } }
button{ name = "b", at = { 0.5, 0.5 }, size = { 0.2, 0.1 }, text = "B", neighbours = { right = "c", left = "a" } }
button{ name = "c", at = { 0.75, 0.5 }, size = { 0.2, 0.1 }, text = "C", neighbours = { right = "b" },
        bindings = { back = "click" } }
button{ name = "d", at = { 0.5, 0.2 }, size = { 0.2, 0.1 }, text = "D", click_sound = "tick" }
)";

cHashedString StateOf(const WidgetScreen& screen, const char* path)
{
    return screen.Get<UI::DuloButton>(path).GetStateName();
}

TEST(Button, PointerPressesAndReleaseClicksOnce)
{
    WidgetScreen screen(kRow);
    screen.Focus("a");
    EXPECT_EQ(StateOf(screen, "a"), "active"_hash);
    EventLog events(screen.Find("a"));
    screen.Pointer(EventKind::PointerMove, 320, 360);
    screen.Pointer(EventKind::PointerPress, 320, 360);
    EXPECT_EQ(StateOf(screen, "a"), "pressed"_hash);
    screen.Pointer(EventKind::PointerMove, 330, 365);
    EXPECT_EQ(StateOf(screen, "a"), "pressed"_hash);
    EXPECT_EQ(events.Take(), Strings{});
    screen.Pointer(EventKind::PointerRelease, 330, 365);
    EXPECT_EQ(events.Take(), Strings{"5"});
    EXPECT_EQ(screen.TakeSounds(), Strings{"buttonclick"});
    EXPECT_EQ(StateOf(screen, "a"), "active"_hash);
}

TEST(Button, ReleasingOutsideIsNoClick)
{
    WidgetScreen screen(kRow);
    EventLog events(screen.Find("a"));
    screen.Pointer(EventKind::PointerMove, 320, 360);
    screen.Pointer(EventKind::PointerPress, 320, 360);
    screen.Pointer(EventKind::PointerMove, 320, 100);
    screen.Pointer(EventKind::PointerRelease, 320, 100);
    EXPECT_EQ(events.Take(), Strings{});
    EXPECT_EQ(screen.TakeSounds(), Strings{});
}

TEST(Button, AButtonBoundToBackSoundsBackWhateverClicksIt)
{
    WidgetScreen screen(kRow);
    EventLog events(screen.Find("c"));
    screen.Click(960, 360);
    screen.Focus("a");
    screen.TapPad(PadKey::Back);
    EXPECT_EQ(events.Take(), (Strings{"5", "5"}));
    EXPECT_EQ(screen.TakeSounds(), (Strings{"buttonclick_back", "buttonclick_back"}));
}

TEST(Button, ItsOwnClickSoundWinsOverBack)
{
    WidgetScreen screen(kRow);
    screen.Click(640, 576);
    EXPECT_EQ(screen.TakeSounds(), Strings{"tick"});
    EXPECT_EQ(screen.Get<UI::DuloButton>("d").GetClickSound(), "tick"_hash);
}

TEST(Button, KeysClickTheFocusedButtonOnRelease)
{
    WidgetScreen screen(kRow);
    screen.Focus("a");
    EventLog events(screen.Find("a"));
    screen.Key(EventKind::KeyPress, KeyId::Enter);
    EXPECT_EQ(StateOf(screen, "a"), "pressed"_hash);
    EXPECT_EQ(events.Take(), Strings{});
    screen.Key(EventKind::KeyRelease, KeyId::Enter);
    EXPECT_EQ(events.Take(), Strings{"5"});
    screen.Focus("c");
    screen.TapKey(KeyId::Escape);
    EXPECT_EQ(screen.TakeSounds(), (Strings{"buttonclick"}));
}

TEST(Button, ADisabledButtonShowsSoAndItsBindingDoesNothing)
{
    WidgetScreen screen(kRow);
    auto& c = screen.Get<UI::DuloButton>("c");
    screen.Focus("c");
    c.SetEnabled(false);
    EXPECT_EQ(c.GetStateName(), "disabled"_hash);
    screen.Pointer(EventKind::PointerMove, 960, 360);
    EXPECT_EQ(c.GetStateName(), "disabled"_hash);
    EventLog events(c);
    screen.TapPad(PadKey::Back);
    screen.Click(960, 360);
    EXPECT_EQ(events.Take(), Strings{});
    EXPECT_EQ(screen.TakeSounds(), Strings{});
}

TEST(Button, NavigationPassesOverDisabledNeighbours)
{
    WidgetScreen screen(kRow);
    screen.Focus("a");
    screen.Find("b").SetEnabled(false);
    screen.TapKey(KeyId::Right);
    EXPECT_TRUE(screen.HasFocus("c"));
    EXPECT_EQ(screen.TakeSounds(), Strings{"navigate"});

    // From c the way right goes round b and c, both passed over.
    screen.Find("c").SetEnabled(false);
    EXPECT_FALSE(screen.Screen().Navigate(UI::Direction::Right));
    EXPECT_TRUE(screen.HasFocus("c"));
}

TEST(Button, HandlesSeeEveryClickAndSetTheText)
{
    WidgetScreen screen(kRow);
    UI::Button first;
    UI::Button second;
    ASSERT_TRUE(screen.Bind(first, "a"));
    ASSERT_TRUE(screen.Bind(second, "a"));
    Strings calls;
    first.onClick = [&](UI::Button&, const Input::sInputEvent&) { calls.emplace_back("first"); };
    second.onClick = [&](UI::Button&, const Input::sInputEvent& event) {
        calls.emplace_back(event.kind == EventKind::PointerRelease ? "second" : "?");
    };
    screen.Click(320, 360);
    EXPECT_EQ(calls, (Strings{"first", "second"}));
    first.SetText(LocString::FromText("Go"));
    EXPECT_EQ(std::wstring(screen.Get<UI::DuloButton>("a").GetText().c_str()), L"Go");
}

// Check boxes flip on every click and show it in their state names.
constexpr std::string_view kCheckBox = R"(
check_box{ name = "box", at = { 0.5, 0.5 }, size = { 0.2, 0.1 }, text = "On" }
)";

TEST(CheckBox, TwoClicksLeaveItUncheckedWithTwoEvents)
{
    WidgetScreen screen(kCheckBox);
    auto& box = screen.Get<UI::DuloCheck>("box");
    EventLog events(box);
    EXPECT_EQ(box.GetStateName(), "inactive_unchecked"_hash);
    screen.Click(640, 360);
    EXPECT_TRUE(box.IsChecked());
    EXPECT_EQ(box.GetStateName(), "active_checked"_hash);
    EXPECT_EQ(box.GetTextStateName(), "active"_hash);
    screen.Pointer(EventKind::PointerPress, 640, 360);
    EXPECT_EQ(box.GetTextStateName(), "pressed"_hash);
    EXPECT_EQ(box.GetStateName(), "pressed_checked"_hash);
    screen.Pointer(EventKind::PointerRelease, 640, 360);
    EXPECT_FALSE(box.IsChecked());
    EXPECT_EQ(events.Take(), (Strings{"5", "5"}));
    box.SetChecked(true);
    box.SetEnabled(false);
    EXPECT_EQ(box.GetStateName(), "disabled_checked"_hash);
}

// The text of "b" is red and twice as high while it is active, and green otherwise: its blocks run down from the
// box's top at pixel row 288.
constexpr std::string_view kStyled = R"(
button{ name = "b", at = { 0.5, 0.5 }, size = { 0.2, 0.2 }, text = "xx",
        style = { font = "blocks", size = 32, colour = { 0, 255, 0 } },
        state_styles = { active = { colour = { 255, 0, 0 }, size = 64 } } }
)";

TEST(Button, AStateStyleColoursTheTextOnlyInItsState)
{
    WidgetScreen screen(kStyled, [](const TestFiles& files) { sBlockFont{}.Write(files); });
    const auto [x, y] = WidgetScreen::PixelOf({0.4f, 0.6f});
    const Picture inactive = screen.Draw();
    inactive.SavePng(::testing::TempDir() + "button-inactive.png");
    EXPECT_EQ(inactive.Mismatch(x + 8, y + 8, {0, 255, 0}), "");
    EXPECT_EQ(inactive.Mismatch(x + 8, y + 48, {0, 0, 0}), "");
    screen.Focus("b");
    const Picture active = screen.Draw();
    active.SavePng(::testing::TempDir() + "button-active.png");
    EXPECT_EQ(active.Mismatch(x + 8, y + 8, {255, 0, 0}), "");
    EXPECT_EQ(active.Mismatch(x + 8, y + 48, {255, 0, 0}), "");
}

} // namespace
