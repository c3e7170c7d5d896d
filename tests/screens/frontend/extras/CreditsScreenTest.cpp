#include "screens/frontend/CreditsScreen.h"
#include "platform/movie/Movie.h"
#include "screens/frontend/AboutDialog.h"
#include "screens/frontend/HelpOptionsDialog.h"
#include "screens/frontend/extras/ExtrasStage.h"
#include "screens/frontend/flow/FlowStage.h"
#include "support/Folders.h"
#include "ui/movie/MoviePlayback.h"
#include "util/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

namespace
{

using Input::EventKind;
using Input::KeyId;
using State = CreditsScreen::State;

constexpr std::uint32_t kFastKey = 8; ///< E, or a pad's right trigger.
// The frames of the movies that content/movies/credits.movie.lua and credits2.movie.lua make.
constexpr int kFirstMovieFrames = 135;
constexpr int kSecondMovieFrames = 90;

/// The credits over a credits.xml of the test's own, which hides the game's.
struct CreditsTest : testing::Test
{
    CreditsTest()
    {
        // Every frame of a movie is decoded in its turn, however slow the machine.
        if (UI::MoviePlayback* playback = UI::MoviePlayback::Get())
            playback->waitLimit = -1;
    }
    ~CreditsTest() override
    {
        if (!overrides.empty())
            Util::UnmountFS(overrides);
    }

    void UseCreditsFile(const std::string& text)
    {
        overrides = (stage.files.DataFolder() / "override").string();
        stage.files.Write("override/credits.xml", text);
        Util::MountFS("/", overrides);
    }

    CreditsScreen& Open()
    {
        screen.emplace(*stage.host);
        stage.Activate(*screen);
        return *screen;
    }

    /// Updates and draws, which is what moves a movie on, until the credits leave the state.
    void RunWhile(State state, float dt = 0.25f)
    {
        for (int frame = 0; frame < 400 && screen->GetState() == state; ++frame)
        {
            stage.Draw(dt);
            stage.Update(dt);
        }
        ASSERT_NE(screen->GetState(), state);
    }

    /// Told apart by their lengths.
    int OpenMovieFrames() const
    {
        const UI::DuloMovie* movie = screen->GetMovie().Get();
        return movie && movie->IsOpen() ? movie->GetMovie()->GetFrameCount() : 0;
    }

    ExtrasStage stage;
    std::string overrides;
    std::optional<CreditsScreen> screen;
};

std::string CreditsFile(int speed, const std::string& lines)
{
    return "<credits scrollspeed=\"" + std::to_string(speed) + "\">" + lines + "</credits>";
}

const std::string kThreeLines = R"(<line type="HEADER" height="40" str="Made by"/>
<line type="blank" height="60"/>
<line type="Double" height="40" str="#credits_project" str2="Everyone"/>)";

TEST_F(CreditsTest, LinesTakeTheHeightsBeforeThemAndBlankOnesMakeNoWidget)
{
    UseCreditsFile(CreditsFile(600, kThreeLines));
    Open();
    const sCredits* credits = screen->GetCredits();
    ASSERT_TRUE(credits);
    ASSERT_EQ(credits->lines.size(), 3u);
    std::vector<std::int32_t> offsets;
    for (const auto& line : credits->lines)
        offsets.push_back(line.offset);
    EXPECT_EQ(offsets, (std::vector<std::int32_t>{0, 40, 100}));
    EXPECT_EQ(credits->lines[0].type, sCredits::LineType::Header);
    EXPECT_EQ(credits->lines[2].str, LocString::FromStringID("#credits_project"));
    EXPECT_EQ(credits->lines[2].str2, LocString::FromText("Everyone"));

    RunWhile(State::FirstMovie);
    EXPECT_EQ(screen->GetLineWidgetCount(), 0u);
    stage.Update(0.1f); // 60 units: the header and the blank line.
    EXPECT_EQ(screen->GetLineWidgetCount(), 1u);
    stage.Update(0.1f);
    EXPECT_EQ(screen->GetScrolledDistance(), 120);
    EXPECT_EQ(screen->GetLineWidgetCount(), 2u);
    stage.Update(0.2f);
    EXPECT_EQ(screen->GetLineWidgetCount(), 2u);
}

/// The game's own credits, four seconds into the scroll: each header stands clear of the names under it.
TEST_F(CreditsTest, TheGamesCreditsScrollWithEveryLineClearOfTheNext)
{
    Open();
    ASSERT_TRUE(screen->GetCredits());
    RunWhile(State::FirstMovie);
    for (int step = 0; step < 8; ++step)
        stage.Update(0.5f);
    EXPECT_EQ(screen->GetScrolledDistance(), 720);
    EXPECT_EQ(MismatchFromReference(stage.Draw(0.0f), kReferences, "credits_lines"), "");
}

TEST_F(CreditsTest, HoldingEOrTheRightTriggerScrollsFiveTimesFaster)
{
    UseCreditsFile(CreditsFile(60, kThreeLines));
    Open();
    stage.Key(EventKind::KeyPress, kFastKey);
    EXPECT_EQ(screen->GetSpeedMultiplier(), 0.0f); // Nothing to speed up during the movie.
    RunWhile(State::FirstMovie);
    stage.Key(EventKind::KeyRelease, kFastKey);

    const auto step = [&] {
        const std::int32_t before = screen->GetScrolledDistance();
        stage.Update(0.5f);
        return screen->GetScrolledDistance() - before;
    };
    EXPECT_EQ(step(), 30);
    stage.Key(EventKind::KeyPress, kFastKey);
    EXPECT_EQ(step(), 150);
    stage.Key(EventKind::KeyRelease, kFastKey);
    EXPECT_EQ(step(), 30);
    stage.Pad(EventKind::PadPress, Platform::PadKey::RightTrigger);
    EXPECT_EQ(step(), 150);
    EXPECT_FALSE(stage.host->IsModalDialogOpen());
}

TEST_F(CreditsTest, AtThirtyUnitsASecondAndSixtyUpdatesASecondTheLinesNeverMove)
{
    UseCreditsFile(CreditsFile(30, kThreeLines));
    Open();
    RunWhile(State::FirstMovie);
    for (int update = 0; update < 120; ++update)
        stage.Update(1.0f / 60.0f);
    EXPECT_EQ(screen->GetScrolledDistance(), 0);
    EXPECT_EQ(screen->GetState(), State::Scrolling);
}

TEST_F(CreditsTest, AScrollSpeedPastTheDistancesRangeStopsAtItsEdge)
{
    for (const auto& [speed, edge] : {std::pair{-2000000000, std::numeric_limits<std::int32_t>::min()},
                                      {2000000000, std::numeric_limits<std::int32_t>::max()}})
    {
        UseCreditsFile(
            CreditsFile(speed, R"(<line type="blank" height="2147483000"/><line type="blank" height="1"/>)"));
        Open();
        RunWhile(State::FirstMovie);
        for (int update = 0; update < 4 && screen->GetState() == State::Scrolling; ++update)
            stage.Update(1.0f);
        if (speed < 0)
            EXPECT_EQ(screen->GetScrolledDistance(), edge) << "and the credits wait for a skip";
        else
            EXPECT_EQ(screen->GetState(), State::SecondMovie);
        Util::UnmountFS(overrides);
    }
    overrides.clear();
}

TEST_F(CreditsTest, EachBrokenFileLogsWhyAndTheSecondMovieFollowsTheFirst)
{
    const struct
    {
        std::string file;
        const char* logged;
    } cases[] = {
        {"<credits scrollspeed=\"60\">",
         "CreditsScreen -- could not load credits file 'credits.xml': Start-end tags mismatch on line 1"},
        {ReadTestsFile("util/unfinished_characters.xml"),
         "CreditsScreen -- could not load credits file 'credits.xml': a byte that is not UTF-8 on line 2"},
        {"<roll scrollspeed=\"60\"/>", "CreditsScreen -- missing root node 'credits' in 'credits.xml'"},
        {"<credits speed=\"60\"/>", "CreditsScreen -- no scroll speed specified in 'credits.xml'"},
        {CreditsFile(60, R"(<line type="single" height="4" str="a"/><line type="triple" height="4"/>)"),
         "CreditsScreen -- invalid credit type in <line> element #2: 'line' in 'credits.xml'"},
        {CreditsFile(60, R"(<line type="header" str="a"/>)"),
         "CreditsScreen -- missing height in <line> element #1: 'line' in 'credits.xml'"},
        {CreditsFile(60, R"(<line type="blank" height="ten"/>)"),
         "CreditsScreen -- missing height in <line> element #1: 'line' in 'credits.xml'"},
        {CreditsFile(60, R"(<line type="blank" height="2147483647"/><line type="blank" height="1"/>)"),
         "CreditsScreen -- height out of range in <line> element #2: 'line' in 'credits.xml'"},
    };
    for (const auto& c : cases)
    {
        UseCreditsFile(c.file);
        stage.log.Clear();
        Open();
        EXPECT_FALSE(screen->GetCredits()) << c.logged;
        EXPECT_EQ(stage.log.Count(c.logged), 1) << stage.log.Text();
        EXPECT_EQ(stage.log.Count("credits.xml"), stage.log.Count("CreditsScreen --")) << stage.log.Text();
        RunWhile(State::FirstMovie);
        stage.Update();
        EXPECT_EQ(screen->GetState(), State::SecondMovie) << c.logged;
        EXPECT_EQ(OpenMovieFrames(), kSecondMovieFrames) << c.logged;
        Util::UnmountFS(overrides);
    }
    overrides.clear();
}

/// The about dialog and the help menu each read the credits as they are made: a damaged file is one line for each.
TEST_F(CreditsTest, ADamagedFileIsOneLineForEachScreenThatReadsIt)
{
    UseCreditsFile(CreditsFile(60, "<line type=\"single\" height=\"4\"\nstr=\"\xFF\"/>"));
    stage.log.Clear();
    const AboutDialog about(*stage.host);
    const HelpOptionsDialog help(*stage.host);
    const std::string line =
        "CreditsScreen -- could not load credits file 'credits.xml': a byte that is not UTF-8 on line 2";
    EXPECT_EQ(stage.log.Count("credits.xml"), 2) << stage.log.Text();
    EXPECT_EQ(stage.log.Count(line), 2) << stage.log.Text();
    EXPECT_FALSE(about.GetCredits().GetCredits() || help.GetCredits().GetCredits());
}

TEST_F(CreditsTest, AMissingTextIsLoggedAndLeftEmpty)
{
    UseCreditsFile(CreditsFile(60, R"(<line type="double" height="4" str="left"/><line type="single" height="4"/>
<line type="single" height="4" str="#no_such_credit"/>)"));
    Open();
    ASSERT_TRUE(screen->GetCredits());
    EXPECT_EQ(screen->GetCredits()->lines.size(), 3u);
    EXPECT_EQ(
        stage.log.Count("CreditsScreen -- missing 'str2' attribute in <line> element #1: 'line' in 'credits.xml'"), 1);
    EXPECT_EQ(stage.log.Count("CreditsScreen -- missing 'str' attribute in <line> element #2: 'line' in 'credits.xml'"),
              1);
    EXPECT_TRUE(screen->GetCredits()->lines[1].str.IsEmpty());
    // A text id that no table has is shown as missing, and the rest of the file stands.
    EXPECT_TRUE(screen->GetCredits()->lines[2].str.IsMissing());
    EXPECT_EQ(stage.log.Count("LocString() -- missing string!"), 1);
}

TEST_F(CreditsTest, EscapeAndYesSkipTheFirstMovieThenTheScrollAndTheSecondMovieEndsTheCredits)
{
    Open();
    ASSERT_TRUE(screen->GetCredits());
    for (int frame = 0; frame < 10; ++frame)
        stage.Draw(0.1f);
    ASSERT_EQ(OpenMovieFrames(), kFirstMovieFrames);
    EXPECT_EQ(MismatchFromReference(stage.Draw(0.0f), kReferences, "credits_movie"), "");
    // A frame passes between each press and its release, as it does for a player.
    const auto tap = [&](KeyId key) {
        stage.Key(EventKind::KeyPress, key);
        stage.Update();
        stage.Key(EventKind::KeyRelease, key);
        stage.Update();
    };
    const auto skip = [&] {
        tap(KeyId::Escape);
        tap(KeyId::Enter);
    };
    skip();
    EXPECT_EQ(screen->GetState(), State::Scrolling);
    stage.Update(1.0f);
    EXPECT_GT(screen->GetLineWidgetCount(), 0u);
    EXPECT_EQ(MismatchFromReference(stage.Draw(0.0f), kReferences, "credits_scroll"), "");

    skip();
    EXPECT_EQ(screen->GetLineWidgetCount(), 0u);
    EXPECT_EQ(screen->GetState(), State::SecondMovie);
    EXPECT_EQ(OpenMovieFrames(), kSecondMovieFrames);
    RunWhile(State::SecondMovie, 0.1f);
    EXPECT_TRUE(screen->IsScreenActive());
    stage.Update();
    EXPECT_FALSE(screen->IsScreenActive());
}

TEST_F(CreditsTest, CreditsCalledBackOnceAndNeverOfferTheNoticeWithoutSaveData)
{
    UseCreditsFile(CreditsFile(60, ""));
    Open();
    int called = 0;
    screen->SetFinishedCallback([&] { ++called; });
    EXPECT_FALSE(screen->IsOfferingNotice());
    RunWhile(State::FirstMovie);
    stage.Update();
    RunWhile(State::SecondMovie);
    stage.Update();
    EXPECT_EQ(called, 1);
    stage.Activate(*screen);
    stage.host->GetManager().DeactivateForm(screen->GetScreenId());
    stage.Update();
    EXPECT_EQ(called, 1);
}

} // namespace

namespace
{

TEST(CreditsNotice, FromTheResultsTheNoticeFollowsOnlyWhileNewGamePlusIsLocked)
{
    FlowStage flow;
    CreditsScreen credits(flow.Host());
    for (const bool locked : {true, false})
    {
        ProfileSaveData saveData;
        ASSERT_TRUE(flow.profiles.GetSaveData(saveData));
        if (!locked)
            saveData.unlocked.insert(("newgameplus"_hash).value);
        flow.profiles.SetSaveData(0, saveData, false);
        int finished = 0;
        credits.SetFinishedCallback([&] { ++finished; });
        EXPECT_EQ(credits.IsOfferingNotice(), locked);

        credits.SetController(std::int32_t(Input::kKeyboardSlot));
        flow.Host().GetManager().ActivateForm(credits.GetScreenId());
        for (int skips = 0; skips < 2; ++skips)
        {
            flow.Run(0.1f);
            flow.stage.TapKey(KeyId::Escape);
            flow.Run(0.1f);
            flow.stage.TapKey(KeyId::Enter);
        }
        flow.Run(0.1f);
        ASSERT_EQ(credits.GetState(), State::SecondMovie);
        flow.Run(3.5f, 0.1f);
        EXPECT_EQ(credits.GetState() == State::Notice, locked);
        if (locked)
        {
            EXPECT_TRUE(flow.stage.host->GetManager().GetActiveScreens().size() > 1);
            EXPECT_EQ(MismatchFromReference(flow.stage.Draw(0.0f), kReferences, "credits_notice"), "");
            flow.stage.TapKey(KeyId::Enter);
            flow.Run(0.1f);
        }
        EXPECT_FALSE(credits.IsScreenActive());
        EXPECT_EQ(finished, 1);
    }
}

} // namespace
