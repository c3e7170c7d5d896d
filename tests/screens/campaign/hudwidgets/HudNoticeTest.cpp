#include "screens/campaign/hudwidgets/HudStage.h"

#include "platform/audio/Types.h"
#include "screens/campaign/CampaignGameScreen.h"
#include "sound/FenkSound.h"
#include "support/Printers.h"
#include "support/gpu/ReferenceImage.h"

#include <gtest/gtest.h>

namespace
{

constexpr float kStep = 1.0f / 16.0f; // Exact, so that the phases end on whole frames.
constexpr const char* kNarration = "tovak/HUD/objective";

HudNotification Notice(const char* title, float seconds)
{
    HudNotification notice;
    notice.title = LocString::FromText(title);
    notice.name = LocString::FromText("The founder's seal");
    notice.displayTime = seconds;
    return notice;
}

class HudNotice : public testing::Test
{
protected:
    std::uint8_t Alpha(const char* path) const { return stage.Find(path).GetColour().a; }

    /// Steps the panel and the sound system together; the narration's reports move its state as the campaign
    /// screen moves it.
    void Step(float dt = kStep)
    {
        if (sound)
            sound->Update(dt, {}, {});
        panel.Update(dt);
    }

    void StartSound()
    {
        sound.emplace(Audio::Output::Null);
        sound->LoadProject("tovak.fev", 0);
        sound->LoadGroup("tovak/HUD");
        sound->SetSpeechCallbacks(
            [this](Sim::ItemId, const std::string& name) { Report(name, HudNotification::Narration::Playing); },
            [this](Sim::ItemId, const std::string& name) { Report(name, HudNotification::Narration::Finished); });
    }

    void Report(const std::string& name, HudNotification::Narration state)
    {
        if (HudNotification* current = panel.Current(); current && current->sound == name)
            current->narration = state;
    }

    HudStage stage;
    HudNotificationPanel& panel = stage.form.panels[0];
    std::optional<FenkSound> sound;
};

TEST_F(HudNotice, FadesInOverHalfItsTimeAndOutAtTheEndOfTheOther)
{
    HudNotification failed = Notice("Failed", 6.0f);
    failed.failed = true;
    panel.Enqueue(failed);
    panel.Enqueue(Notice("Next", 1.0f));

    Step();
    EXPECT_TRUE(stage.Shown("unlock"));
    EXPECT_EQ(stage.Text("unlock.title"), "Failed");
    EXPECT_EQ(Alpha("unlock"), 0);
    EXPECT_TRUE(stage.Shown("unlock.strikeImg"));
    int frames = 0;
    for (; panel.fadeIn.time <= panel.fadeIn.duration; ++frames)
    {
        Step();
        EXPECT_EQ(Alpha("unlock") == 255, panel.fadeIn.time >= 0.15f) << panel.fadeIn.time;
        if (panel.strikeIn.time <= 3.0f)
        {
            EXPECT_EQ(stage.Find("unlock.strikeImg").GetColour().a, 0) << panel.strikeIn.time;
        }
    }
    EXPECT_EQ(frames, 49) << "the fade-in passes its three seconds";
    EXPECT_EQ(panel.fadeOut.time, 0.0f);

    Step();
    EXPECT_EQ(panel.fadeOut.time, kStep) << "the fade out starts the frame after";
    for (; panel.fadeOut.time <= panel.fadeOut.duration; Step())
    {
        EXPECT_EQ(Alpha("unlock") == 255, panel.fadeOut.time <= 0.95f * 3.0f) << panel.fadeOut.time;
        const std::uint8_t strike = stage.Find("unlock.strikeImg").GetColour().a;
        if (panel.strikeIn.time >= 3.6f)
        {
            EXPECT_EQ(strike, 255) << panel.strikeIn.time;
        }
        else if (panel.strikeIn.time > 3.0f)
        {
            EXPECT_TRUE(strike > 0 && strike < 255) << panel.strikeIn.time;
        }
    }
    EXPECT_EQ(Alpha("unlock"), 0);

    Step();
    EXPECT_FALSE(stage.Shown("unlock"));
    EXPECT_FALSE(panel.showing);
    Step();
    EXPECT_TRUE(stage.Shown("unlock")) << "the next starts the update after";
    EXPECT_EQ(stage.Text("unlock.title"), "Next");
    EXPECT_FALSE(stage.Shown("unlock.strikeImg"));
}

/// A failed seal's notice strikes its name through, from where the words start to where they end.
TEST_F(HudNotice, AFailedNoticesStrikeRunsThroughItsNameAlone)
{
    HudNotificationPanel& seal = stage.form.panels[2];
    HudNotification failed = Notice("Seal failed", 4.0f);
    failed.name = LocString::FromText("Leave the watch unharmed");
    failed.failed = true;
    seal.Enqueue(failed);
    seal.Update(kStep);
    ASSERT_TRUE(stage.Shown("seal.strikeImg"));
    const auto& name = dynamic_cast<const UI::DuloLabel&>(stage.Find("seal.text"));
    const UI::WidgetInstance& strike = stage.Find("seal.strikeImg");
    const float nameLeft = name.GetAbsolutePosition().x - name.GetSize().x / 2;
    EXPECT_NEAR(strike.GetAbsolutePosition().x - strike.GetSize().x / 2, nameLeft, 1e-5f);
    EXPECT_NEAR(strike.GetSize().x, name.GetTextExtent().x, 1e-5f);
    EXPECT_LT(strike.GetSize().x, name.GetSize().x * 0.9f) << "shorter than the panel's line";
}

TEST_F(HudNotice, NarratedNoticeWaitsForItsNarrationToStartAndToEnd)
{
    StartSound();
    HudNotification narrated = Notice("Scroll", 0.5f);
    narrated.sound = kNarration;
    narrated.narrated = true;
    narrated.captions.texts[0] = LocString::FromText("Read aloud");
    narrated.captions.durations[0] = sCaptionList::kUntilLineEnds;
    panel.Enqueue(narrated);

    Step();
    ASSERT_TRUE(panel.Current()->narrated) << "queued";
    while (panel.Current()->narration == HudNotification::Narration::Waiting)
    {
        EXPECT_EQ(Alpha("unlock"), 0) << "before the narration starts";
        Step();
    }
    EXPECT_EQ(stage.Text("unlock.text"), "Read aloud") << "the text follows the caption";
    for (int frame = 0; panel.Current()->narration == HudNotification::Narration::Playing; ++frame)
    {
        Step();
        if (panel.fadeIn.time > panel.fadeIn.duration &&
            panel.Current()->narration != HudNotification::Narration::Finished)
        {
            EXPECT_EQ(Alpha("unlock"), 255) << "held while the narration plays";
        }
        ASSERT_LT(frame, 600);
    }
    for (int frame = 0; panel.Current(); ++frame)
    {
        Step();
        ASSERT_LT(frame, 60) << "the fade out runs once the narration has ended";
    }
}

TEST_F(HudNotice, NarrationThatCannotPlayOrIsReleasedHoldsNothing)
{
    HudNotification silent = Notice("Without sound", 0.5f);
    silent.sound = kNarration;
    silent.narrated = true;
    panel.Enqueue(silent);
    for (int frame = 0; frame < 20; ++frame)
        Step();
    EXPECT_EQ(panel.Current(), nullptr) << "no sound system";

    StartSound();
    HudNotification unknown = silent;
    unknown.sound = "tovak/HUD/no_such_event";
    panel.Enqueue(unknown);
    for (int frame = 0; frame < 20; ++frame)
        Step();
    EXPECT_EQ(panel.Current(), nullptr) << "unknown event";

    panel.Enqueue(silent);
    panel.Enqueue(Notice("Behind it", 0.5f));
    Step();
    sound->ReleaseEventQueue();
    for (int frame = 0; frame < 20; ++frame)
        Step();
    ASSERT_NE(panel.Current(), nullptr);
    EXPECT_EQ(stage.Text("unlock.title"), "Behind it");
}

TEST_F(HudNotice, ImageKeepsThePreviousPictureAndSubItemNeedsBothParts)
{
    HudNotification first = Notice("First", 0.1f);
    first.image = "hud/dart.tex";
    first.colour = {255, 0, 0, 255};
    first.subItemImage = "hud/noisemaker.tex";
    panel.Enqueue(first);
    panel.Enqueue(Notice("Second", 0.1f));
    Step();
    EXPECT_EQ(stage.Find("unlock.icon.image").GetColour(), (Colour32{255, 0, 0, 255}));
    EXPECT_FALSE(stage.Shown("unlock.subItem")) << "no sub-item text";
    const cHashedString picture = dynamic_cast<const UI::DuloImage&>(stage.Find("unlock.icon.image")).GetImage();
    while (panel.Current() && panel.Current()->title == first.title)
        Step();
    Step();
    EXPECT_EQ(stage.Text("unlock.title"), "Second");
    EXPECT_EQ(dynamic_cast<const UI::DuloImage&>(stage.Find("unlock.icon.image")).GetImage(), picture);

    panel.Clear();
    EXPECT_EQ(panel.Current(), nullptr);
    EXPECT_FALSE(stage.Shown("unlock"));
}

/// A scroll's notice has room for every word of every scroll's description, and for the line under it.
TEST_F(HudNotice, AScrollsNoticeShowsEachScrollsWordsWhole)
{
    const auto pages = [this](const char* path) {
        return static_cast<const UI::DuloLabel&>(stage.Find(path)).GetPageCount();
    };
    for (const char* id : {"scroll_founder", "scroll_furnace", "scroll_ledger", "scroll_tally"})
    {
        const UnlocksManager::sUnlock* scroll = stage.unlocks.FindUnlock(cHashedString(id));
        ASSERT_TRUE(scroll) << id;
        panel.Clear();
        panel.Enqueue(cCampaignGameScreen::ScrollNotice(*scroll));
        Step();
        Step(1.0f);
        EXPECT_EQ(stage.Text("unlock.text"), scroll->displayDesc.ToUtf8());
        EXPECT_EQ(pages("unlock.text"), 1) << id;
        EXPECT_EQ(pages("unlock.moreInfo"), 1) << id;
        if (std::string(id) == "scroll_ledger")
        {
            EXPECT_EQ(MismatchFromReference(stage.Draw(), "screens/campaign/hudwidgets", "scroll_notice"), "");
        }
    }
}

} // namespace
