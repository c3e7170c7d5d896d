#include "platform/audio/EventSystem.h"
#include "profile/ProfileManager.h"
#include "profile/UnlocksManager.h"
#include "screens/frontend/ScrollsScreen.h"
#include "screens/frontend/pause/MenuStage.h"
#include "sound/FenkSound.h"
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
      displaydesc = '#unlock_scroll_founder_description', image = 'scroll_founder.tex',
      audio = 'tovak/HUD/Scroll_Founder' },
    { id = 'v1', category = 'scrolls', level = 'vault', image = 'scroll_ledger.tex' },
    { id = 's2', category = 'scrolls', level = 'street', displayname = '#unlock_scroll_furnace',
      displaydesc = '#unlock_scroll_furnace_description', image = 'scroll_furnace.tex',
      audio = 'tovak/HUD/Scroll_Furnace', caption = '#unlock_scroll_furnace_description' },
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

/// The game's sound system without a device, on the test's clock, and progress in which only the street's second
/// scroll is collected.
struct NarratedScrolls : ScrollsTest
{
    static constexpr float kStep = 0.05f;
    static constexpr const char* kNoScroll = "tovak/HUD/NoScroll";
    static constexpr const char* kFurnace = "tovak/HUD/Scroll_Furnace";
    static constexpr const char* kMusic = "tovak/MUSIC/Scroll";

    NarratedScrolls()
    {
        sound.LoadProject("tovak.fev", 0);
        for (const char* group : {"tovak/HUD", "tovak/MUSIC"})
            sound.LoadGroup(group);
        sound.GetSystem().WaitForLoads();
        ProfileSaveData progress;
        progress.unlocked = {"s2"_hash.value};
        profiles.SetSaveData(0, progress, false);
    }

    bool Playing(const char* event) const { return !sound.GetSystem().FindRunning(event).empty(); }
    void Run(float seconds)
    {
        for (float run = 0.0f; run < seconds; run += kStep)
            sound.Update(kStep, {}, {640.0f, 360.0f});
    }
    /// The seconds that the sound system's clock runs until the event plays, at most five.
    float SecondsUntilPlaying(const char* event)
    {
        float seconds = 0.0f;
        for (; seconds < 5.0f && !Playing(event); seconds += kStep)
            sound.Update(kStep, {}, {640.0f, 360.0f});
        return seconds;
    }

    FenkSound sound{Audio::Output::Null};
    ProfileManager profiles{menu.stage.bus};
};

TEST_F(NarratedScrolls, TheMissingFirstScrollSpeaksItsAbsenceAfterAPauseAndTheSecondFollowsAtOnce)
{
    menu.Open(*scrolls);
    EXPECT_EQ(Text("levelTitle"), LocString::FromStringID("#unlock_scroll_founder"));
    EXPECT_TRUE(Playing(kMusic));
    menu.Click(*scrolls, "playBtn");
    EXPECT_NEAR(SecondsUntilPlaying(kNoScroll), 0.5f, 0.06f);
    EXPECT_FALSE(Playing(kFurnace));
    // The absence lasts 0.6 s; the narration waits for nothing more.
    EXPECT_NEAR(SecondsUntilPlaying(kFurnace), 0.6f, 0.06f);
    Run(0.1f);
    EXPECT_EQ(sound.GetCurrentCaption(), LocString::FromStringID("#unlock_scroll_furnace_description"));

    // The narration has two seconds still to run when the screen closes.
    menu.Release(Input::KeyId::Escape);
    ASSERT_FALSE(scrolls->IsScreenActive());
    Run(0.2f);
    EXPECT_FALSE(Playing(kFurnace));
    EXPECT_FALSE(sound.HasQueuedEvent(kFurnace));
    EXPECT_EQ(sound.GetCurrentCaption(), LocString());
    Run(3.0f);
    EXPECT_FALSE(Playing(kMusic));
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
