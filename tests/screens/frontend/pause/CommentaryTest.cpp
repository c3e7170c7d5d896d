#include "profile/content/CommentaryManager.h"
#include "screens/frontend/CommentaryGridScreen.h"
#include "screens/frontend/CommentaryScreen.h"
#include "screens/frontend/pause/MenuStage.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"
#include "util/StringUtil.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{

using Input::EventKind;
using Platform::PadKey;

/// A catalogue of `count` commentaries, the first with the street's description, three boxes long.
std::string Catalogue(int count, bool withCategories = true)
{
    std::string text = "Commentary = { Categories = { ";
    if (withCategories)
        text += "{ id = 'design', icon = 'commentary_design.tex', title = '#commentary_design' }";
    text += " }, Commentaries = { ";
    for (int i = 0; i < count; ++i)
        text += Util::Format("{ id = 'c%d', category = 'design', title = '#commentary_design', level = 'foundry',"
                             " levelname = '#level_foundry', desc = '%s' },",
                             i, i == 0 ? "#commentary_foundry_street" : "#commentary_foundry_workshop");
    return text + " } }";
}

class CommentaryTest : public testing::Test
{
protected:
    void Build(const std::string& catalogue)
    {
        menu.stage.files.Write("commentary.lua", catalogue);
        commentary.emplace();
        browser.emplace(*menu.stage.host);
    }
    const UI::DuloLabel& Label(const char* path) const
    {
        return static_cast<const UI::DuloLabel&>(FrontEndStage::Find(*browser, path));
    }
    std::int32_t Selection() const
    {
        return static_cast<const UI::DuloScrollList&>(FrontEndStage::Find(*browser, "list"))
            .GetSelection(UI::ItemContainer::kAnySlot);
    }
    bool Shown(const char* path) const { return FrontEndStage::Find(*browser, path).IsVisible(); }

    MenuStage menu;
    std::optional<CommentaryManager> commentary;
    std::optional<CommentaryGridScreen> browser;
};

TEST_F(CommentaryTest, MoreShowsTheNextPageRoundToTheFirst)
{
    Build(Catalogue(2));
    menu.Open(*browser);
    ASSERT_EQ(Label("text").GetPageCount(), 3);
    EXPECT_EQ(Label("text").GetPage(), 0);
    EXPECT_EQ(Label("pageInfo").GetText(), LocString::FromText("1 / 3"));
    EXPECT_EQ(menu.Reference("commentary_browser"), "");
    std::vector<std::int32_t> pages;
    for (int press = 0; press < 3; ++press)
    {
        menu.Click(*browser, "moreBtn");
        pages.push_back(Label("text").GetPage() + 1);
    }
    EXPECT_EQ(pages, (std::vector<std::int32_t>{2, 3, 1}));

    // A description of one page has neither the indicator nor the button.
    menu.stage.TapKey(Input::KeyId::Left);
    menu.stage.TapKey(Input::KeyId::Down);
    menu.stage.Update();
    ASSERT_EQ(Selection(), 1);
    EXPECT_FALSE(Shown("pageInfo"));
    EXPECT_FALSE(Shown("moreBtn"));
}

TEST_F(CommentaryTest, APointerRestingOnTheDownZoneStepsEverySeventhUpdate)
{
    Build(Catalogue(4));
    menu.Open(*browser);
    menu.stage.Pointer(EventKind::PointerMove,
                       FrontEndStage::Find(*browser, "mouseScrollDownBtn").GetAbsolutePosition());
    menu.stage.TakeSounds();
    std::vector<int> steps;
    for (int update = 1; update <= 30; ++update)
    {
        const std::int32_t before = Selection();
        menu.stage.Update();
        if (Selection() != before)
            steps.push_back(update);
    }
    EXPECT_EQ(steps, (std::vector<int>{1, 8, 15}));
    EXPECT_EQ(menu.stage.TakeSounds().size(), 3u);
}

TEST_F(CommentaryTest, WithoutCategoriesTheListIsEmptyAndNothingStepsFromNone)
{
    Build(Catalogue(3, false));
    EXPECT_EQ(browser->GetRowCount(), 0u);
    menu.Open(*browser);
    EXPECT_EQ(Selection(), UI::kNoIndex);
    EXPECT_FALSE(Shown("arrowUpImg"));
    EXPECT_FALSE(Shown("arrowDownImg"));
    menu.stage.Pointer(EventKind::PointerMove,
                       FrontEndStage::Find(*browser, "mouseScrollDownBtn").GetAbsolutePosition());
    for (int update = 0; update < 20; ++update)
        menu.stage.Update();
    menu.stage.Send({.kind = EventKind::Wheel, .key = Input::kWheelDown});
    menu.stage.Pad(EventKind::PadRelease, PadKey::A);
    menu.stage.TapKey(Input::KeyId::Enter);
    menu.stage.Update();
    EXPECT_EQ(Selection(), UI::kNoIndex);
    EXPECT_TRUE(browser->IsScreenActive());
}

TEST_F(CommentaryTest, PadBPressedOnTheListDoesNothingAndItsReleaseCloses)
{
    Build(Catalogue(2));
    menu.Open(*browser, 0);
    menu.stage.Pad(EventKind::PadPress, PadKey::B);
    menu.stage.Update();
    EXPECT_TRUE(browser->IsScreenActive());
    menu.stage.Pad(EventKind::PadRelease, PadKey::B);
    menu.stage.Update();
    EXPECT_FALSE(browser->IsScreenActive());
}

class CommentaryPopupTest : public testing::Test
{
protected:
    bool Shown(const char* path) const { return FrontEndStage::Find(popup, path).IsVisible(); }

    MenuStage menu;
    CommentaryScreen popup{*menu.stage.host};
};

TEST_F(CommentaryPopupTest, ASecondPictureAloneShowsTheThreeWithTheOthersHidden)
{
    popup.SetContent(LocString::FromText("Design"), LocString::FromText("Short."), "", "scroll_founder.tex", "");
    menu.Open(popup);
    EXPECT_TRUE(Shown("multi"));
    EXPECT_FALSE(Shown("single"));
    EXPECT_FALSE(Shown("multi.image1"));
    EXPECT_TRUE(Shown("multi.image2"));
    EXPECT_FALSE(Shown("multi.image3"));
    EXPECT_TRUE(FrontEndStage::IsFocused(popup, "acceptBtn"));
    EXPECT_EQ(menu.Reference("commentary_popup"), "");

    popup.SetContent(LocString::FromText("Design"), LocString::FromText("Short."), "scroll_founder.tex", "", "");
    EXPECT_FALSE(Shown("multi"));
    EXPECT_TRUE(Shown("single"));
}

/// As the street's commentary opens in play: its picture, and a description of several pages.
TEST_F(CommentaryPopupTest, ALongDescriptionShowsItsPagesBesideOk)
{
    popup.SetContent(LocString::FromStringID("#commentary_design"),
                     LocString::FromStringID("#commentary_foundry_street"), "level_select/foundry.tex", "", "");
    menu.Open(popup);
    EXPECT_TRUE(Shown("moreBtn"));
    EXPECT_TRUE(Shown("pageInfo"));
    EXPECT_EQ(menu.Reference("commentary_popup_pages"), "");
}

} // namespace
