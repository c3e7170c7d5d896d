#include "profile/UnlocksManager.h"
#include "screens/frontend/ScrollsScreen.h"
#include "screens/frontend/pause/MenuStage.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"
#include "util/StartupOptions.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{

using Input::EventKind;
using Platform::PadKey;

/// Two scrolls of the street, four of the vault.
constexpr const char* kCatalogue = R"(Unlockables = { Categories = { { id = 'scrolls' } }, Unlocks = {
    { id = 's1', category = 'scrolls', level = 'street', displayname = '#unlock_scroll_founder',
      displaydesc = '#unlock_scroll_founder_description', image = 'scroll_founder.tex' },
    { id = 'v1', category = 'scrolls', level = 'vault', image = 'scroll_ledger.tex' },
    { id = 's2', category = 'scrolls', level = 'street', displayname = '#unlock_scroll_furnace',
      displaydesc = '#unlock_scroll_furnace_description', image = 'scroll_furnace.tex' },
    { id = 'v2', category = 'scrolls', level = 'vault' },
    { id = 'v3', category = 'scrolls', level = 'vault' },
    { id = 'v4', category = 'scrolls', level = 'vault' } } })";

class ScrollsTest : public testing::Test
{
protected:
    explicit ScrollsTest(const char* catalogue = kCatalogue)
    {
        menu.stage.files.Write("unlockables.lua", catalogue);
        unlocks.emplace();
        scrolls.emplace(*menu.stage.host);
    }
    ~ScrollsTest() override { StartupOptions().unlockEverything = false; }

    UI::WidgetInstance& At(const char* path) const { return FrontEndStage::Find(*scrolls, path); }
    LocString Text(const char* path) const { return static_cast<UI::DuloLabel&>(At(path)).GetText(); }
    std::int32_t Selection() const
    {
        return static_cast<UI::DuloScrollList&>(At("list")).GetSelection(UI::ItemContainer::kAnySlot);
    }

    MenuStage menu;
    std::optional<UnlocksManager> unlocks;
    std::optional<ScrollsScreen> scrolls;
};

TEST_F(ScrollsTest, ALevelOfTwoScrollsHidesTheThirdPictureAndEmptiesTheThirdDetail)
{
    StartupOptions().unlockEverything = true;
    menu.Open(*scrolls);
    ASSERT_EQ(scrolls->GetRowCount(), 2u);
    const ScrollsScreen::ScrollItem& street = scrolls->GetRow(0);
    EXPECT_EQ(street.count, 2u);
    EXPECT_TRUE(street.images[0].IsVisible());
    EXPECT_TRUE(street.images[1].IsVisible());
    EXPECT_FALSE(street.images[2].IsVisible());
    EXPECT_EQ(Text("details.details1.text"), LocString::FromStringID("#unlock_scroll_furnace_description"));
    EXPECT_EQ(Text("details.details2.text"), LocString());
    EXPECT_EQ(Text("levelTitle"), LocString::FromStringID("#unlock_scroll_founder"));
    EXPECT_EQ(menu.Reference("scrolls_collected"), "");
}

TEST_F(ScrollsTest, AFourthScrollOfALevelIsLeftOutWithALogLine)
{
    ASSERT_EQ(scrolls->GetRowCount(), 2u);
    EXPECT_EQ(scrolls->GetRow(1).count, 3u);
    EXPECT_EQ(scrolls->GetRow(1).entries[2].scroll.id, "v3"_hash);
    EXPECT_EQ(menu.stage.log.Count("[Scrolls] No room"), 1);
}

TEST_F(ScrollsTest, UncollectedScrollsShowTheLockedPictureAndTexts)
{
    menu.Open(*scrolls);
    EXPECT_EQ(Text("levelTitle"), LocString::FromStringID("#scroll_locked_name"));
    EXPECT_EQ(Text("details.details0.text"), LocString::FromStringID("#scroll_locked_text"));
    const auto& image = static_cast<const UI::DuloImage&>(*scrolls->GetRow(0).images[0].GetInstance());
    EXPECT_EQ(image.GetImage(), ScrollsScreen::kLockedPicture);
    EXPECT_FALSE(image.HasLoadedTextures());
    EXPECT_EQ(menu.Reference("scrolls_locked"), "");
}

TEST_F(ScrollsTest, PadBReleasedOnTheListCloses)
{
    menu.Open(*scrolls, 0);
    menu.stage.Pad(EventKind::PadPress, PadKey::B);
    menu.stage.Update();
    EXPECT_TRUE(scrolls->IsScreenActive());
    menu.stage.Pad(EventKind::PadRelease, PadKey::B);
    menu.stage.Update();
    EXPECT_FALSE(scrolls->IsScreenActive());
}

struct NoScrolls : ScrollsTest
{
    NoScrolls() : ScrollsTest("Unlockables = { Categories = { { id = 'scrolls' } } }") {}
};

TEST_F(NoScrolls, WithNoRowNothingStepsFromNone)
{
    menu.Open(*scrolls);
    EXPECT_EQ(Selection(), UI::kNoIndex);
    menu.stage.Pointer(EventKind::PointerMove, At("mouseScrollDownBtn").GetAbsolutePosition());
    for (int update = 0; update < 20; ++update)
        menu.stage.Update();
    menu.stage.Send({.kind = EventKind::Wheel, .key = Input::kWheelDown});
    menu.stage.Pad(EventKind::PadRelease, PadKey::A);
    menu.stage.TapKey(Input::KeyId::Enter);
    menu.Click(*scrolls, "playBtn");
    EXPECT_EQ(Selection(), UI::kNoIndex);
    EXPECT_TRUE(scrolls->IsScreenActive());
}

} // namespace
