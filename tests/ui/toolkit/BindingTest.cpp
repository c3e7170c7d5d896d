#include "ui/DuloScreen.h"
#include "ui/toolkit/UITestSupport.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"

#include <gtest/gtest.h>

namespace
{

constexpr std::string_view kPanel = R"(
templates = {
    group{ name = "row", size = { 0.5, 0.1 }, children = { label{ name = "text", size = { 0.4, 0.1 } } } },
}
group{ name = "panel", at = { 0.5, 0.5 }, size = { 0.8, 0.8 }, children = {
    image{ name = "logo", at = { 0.1, 0.1 }, size = { 0.1, 0.2 } },
    label{ name = "star2", at = { -0.2, 0 }, size = { 0.1, 0.1 } },
    instance{ name = "row1", template = "row", at = { 0, 0.2 } },
} }
label{ name = "logo" }
)";

class Binding : public testing::Test, protected UIFixture
{
protected:
    UI::Screen& Screen() const { return *form->GetScreen(); }
    UI::WidgetList& PanelChildren() const
    {
        UI::WidgetList* container = nullptr;
        auto& roots = static_cast<UI::DuloScreen&>(Screen()).GetRoots();
        return *UI::FindWidgetByPath("panel", roots, container)->GetChildren();
    }

    std::unique_ptr<UI::Form> form = Show(kPanel);
};

TEST_F(Binding, PathsReachIntoGroupsAndNamesMatchTheirCase)
{
    UI::Image logo;
    UI::Label topLogo, star, wrongCase;
    EXPECT_TRUE(form->BindWidget(logo, "panel.logo"));
    EXPECT_EQ(logo.GetAbsolutePosition(), (Vect2{0.6f, 0.6f}));
    EXPECT_TRUE(form->BindWidget(topLogo, "logo"));
    EXPECT_FALSE(form->BindWidget(wrongCase, "Panel.star2"));

    UI::Widget panel;
    ASSERT_TRUE(form->BindWidget(panel, "panel"));
    EXPECT_TRUE(panel.BindChildIndexed(star, "star", 2));
    EXPECT_EQ(star.GetPosition(), (Vect2{-0.2f, 0.0f}));
}

TEST_F(Binding, AHandleOfTheWrongKindStaysUnbound)
{
    UI::Label label;
    EXPECT_FALSE(form->BindWidget(label, "panel.logo"));
    EXPECT_EQ(log.Count("DuloScreen::CreateWidget( 4, 'panel.logo' ) -- bind failed, incorrect type 10"), 1)
        << log.Text();
    EXPECT_FALSE(label.IsBound());
    EXPECT_EQ(label.Get(), nullptr);
    EXPECT_EQ(label.GetSize(), (Vect2{0.0f, 0.0f}));
    label.SetText(LocString::FromText("ignored"));
}

TEST_F(Binding, ABoundHandleKeepsItsFirstBinding)
{
    UI::Widget handle;
    ASSERT_TRUE(form->BindWidget(handle, "panel.logo"));
    EXPECT_TRUE(form->BindWidget(handle, "logo"));
    EXPECT_EQ(handle.GetAbsolutePosition(), (Vect2{0.6f, 0.6f}));
}

TEST_F(Binding, AnInstanceRecordIsTheTemplatePlacedAndNamedAsTheRecordSays)
{
    UI::Widget row;
    ASSERT_TRUE(form->BindWidget(row, "panel.row1"));
    EXPECT_EQ(row.GetPosition(), (Vect2{0.0f, 0.2f}));
    EXPECT_EQ(row.GetSize(), (Vect2{0.5f, 0.1f}));
    UI::Label text;
    EXPECT_TRUE(row.BindChild(text, "text"));
}

TEST_F(Binding, ATemplateInstanceLivesAsLongAsItsBindings)
{
    UI::Widget first, second;
    ASSERT_TRUE(form->BindWidgetFromTemplate(first, "ROW", "panel"));
    ASSERT_EQ(PanelChildren().size(), 4u);
    const UI::WidgetInstance* made = PanelChildren().back().get();
    EXPECT_EQ(made->GetName(), "_widget" + std::to_string(made->GetId()));
    EXPECT_EQ(made->GetParent()->GetName(), "panel");

    UI::sWidgetBindRequest again{.path = made->GetName().c_str(), .parent = made->GetParent(), .screen = &Screen()};
    ASSERT_TRUE(second.Bind(again));
    first.Unbind();
    EXPECT_EQ(PanelChildren().size(), 4u);
    second.Unbind();
    EXPECT_EQ(PanelChildren().size(), 3u);
}

TEST_F(Binding, DeletingAnInstanceUnbindsTheHandlesOnItAndClearsTheFocus)
{
    UI::Widget row;
    UI::Label text;
    ASSERT_TRUE(form->BindWidgetFromTemplate(row, "row", nullptr));
    ASSERT_TRUE(row.BindChild(text, "text"));
    text.SetFocus();
    ASSERT_TRUE(text.HasFocus());

    row.Unbind();
    EXPECT_FALSE(text.IsBound());
    EXPECT_EQ(text.Get(), nullptr);
    EXPECT_EQ(Screen().GetFocus(), nullptr);
}

TEST_F(Binding, ACopyIsARootOfTheSameKindAndOnlyAHandleOfThatKindTakesIt)
{
    UI::Image logo, copy;
    UI::Label label;
    ASSERT_TRUE(form->BindWidget(logo, "panel.logo"));
    EXPECT_FALSE(logo.BindCopy(label));
    EXPECT_EQ(log.Count("bind failed due to incorrect proxy type"), 1) << log.Text();
    EXPECT_EQ(label.Get(), nullptr);

    ASSERT_TRUE(logo.BindCopy(copy));
    EXPECT_NE(copy.Get(), logo.Get());
    EXPECT_EQ(copy.GetPosition(), (Vect2{0.1f, 0.1f}));
    EXPECT_EQ(copy.Get()->GetParent(), nullptr);
}

TEST_F(Binding, TheFocusEventsReachTheHandlesEvenWhenTheFocusStays)
{
    UI::Widget logo;
    ASSERT_TRUE(form->BindWidget(logo, "panel.logo"));
    std::string trace;
    logo.onFocusLost = [&](std::uint32_t id) { trace += "lost " + std::to_string(id == logo.GetInstance()->GetId()); };
    logo.onFocusGained = [&](std::uint32_t) { trace += " gained"; };
    logo.SetFocus();
    trace.clear();
    logo.SetFocus();
    EXPECT_EQ(trace, "lost 1 gained");
}

TEST_F(Binding, AMissingTemplateOrPathOrScreenBindsNothing)
{
    UI::Widget fromTemplate, fromPath, unnamed, onNothing, onPanel;
    EXPECT_FALSE(form->BindWidgetFromTemplate(fromTemplate, "nothing", nullptr));
    EXPECT_FALSE(form->BindWidget(fromPath, "panel.nothing"));
    EXPECT_FALSE(form->BindWidget(unnamed, nullptr));
    EXPECT_EQ(log.Count("bind failed due to missing template"), 1);
    EXPECT_EQ(log.Count("DuloScreen::CreateWidget( 0, 'panel.nothing' ) -- bind failed"), 1);
    EXPECT_EQ(log.Count("invalid widget name."), 1);

    // Without its template, a request still finds what its path names.
    EXPECT_TRUE(form->BindWidgetFromTemplate(onPanel, "nothing", "panel"));
    EXPECT_EQ(onPanel.GetSize(), (Vect2{0.8f, 0.8f}));

    UI::Form nowhere(manager);
    nowhere.LoadScreen("nowhere.dulo");
    EXPECT_FALSE(nowhere.BindWidget(onNothing, "panel"));
}

} // namespace
