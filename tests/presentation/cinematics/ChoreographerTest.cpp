#include "presentation/cinematics/Choreographer.h"
#include "app/CinematicStage.h"
#include "contentbuild/cinematics/CinematicCompiler.h"
#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/ContentError.h"
#include "input/ControllerSource.h"
#include "input/InputEvent.h"
#include "input/KeyIds.h"
#include "input/RumbleStack.h"
#include "presentation/cinematics/Cinematic.h"
#include "presentation/cinematics/Factory.h"
#include "presentation/cinematics/PlayMovieAction.h"
#include "session/LocalGame.h"
#include "sim/core/Simulation.h"
#include "sound/FenkSound.h"
#include "support/Corruption.h"
#include "support/Printers.h"
#include "support/sim/TestLevelFiles.h"
#include "ui/movie/CinematicMovies.h"
#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"
#include "util/StartupOptions.h"
#include "util/StringUtil.h"

#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <map>
#include <optional>

namespace
{

using namespace Presentation;
using Lines = std::vector<std::string>;

constexpr float kStep = 0.25f;

constexpr const char* kAmbush = R"(
    at_start{ kind = "PushAudioMix", mix = "hush", revert = true }
    timed{ time = 0, kind = "PauseSim", revert = true }
    timed{ time = 1, kind = "SetVolume", level = 0.3, duration = 2, revert = true }
    timed{ time = 2, kind = "PlaySound", sound = "bell" }
    at_end{ kind = "SimEvent", event = "rung" })";

std::string Compile(const TestFiles& files, const std::string& name, const std::string& source)
{
    const std::string path = "cinematics/" + name + ".cinematic.lua";
    files.Write(path, source);
    ContentBuild::cBuildJob job(files.DataFolder(), path, ".cinematic.lua");
    ContentBuild::CompileCinematic(job);
    return job.Outputs().at("cinematics/" + name);
}

/// Records what a cinematic does to the screens and the controllers. Its movies play until they are stopped.
struct RecordingStage final : CinematicInterface, OverlayScreen, GameScreen, CinematicHost
{
    struct sMovieState
    {
        std::string name;
        cHashedString font;
        std::string path{};
        bool open = false, paused = false, visible = false, holds = false;
        Vect2 centre{}, size{};
    };

    struct RecordingMovie final : Movie
    {
        explicit RecordingMovie(sMovieState& of) : state(of) {}
        void Open(const std::string& path) override { state.path = path, state.open = true; }
        void Stop() override { state.open = false; }
        void SetPaused(bool paused) override { state.paused = paused; }
        void SetVisible(bool visible) override { state.visible = visible; }
        void Place(Vect2 centre, Vect2 size) override { state.centre = centre, state.size = size; }
        void SetHoldLastFrame(bool hold) override { state.holds = hold; }
        bool IsFinished() const override { return !state.open; }

        sMovieState& state;
    };

    OverlayScreen* GetOverlayScreen() override { return this; }
    GameScreen* GetGameScreen() override { return this; }
    void SetLetterbox(bool shown) override { letterbox = shown; }
    std::unique_ptr<Movie> CreateMovie(const std::string& name, const MovieWidget& widget) override
    {
        const cHashedString font = static_cast<const cCinematicMovieWidget&>(widget).definition.subtitleStyle.font;
        return std::make_unique<RecordingMovie>(movies.emplace_back(sMovieState{name, font}));
    }
    bool IsDrawn() const override { return hud; }
    void SetDrawn(bool drawn) override { hud = drawn; }

    Sim::cSimulation& GetRunningSimulation() override { return *simulation; }
    void PauseGame(bool) override {}
    void AddRumble(const Input::sRumble& rumble, std::uint32_t id) override { rumbles[id] = rumble; }
    void StopAllRumble() override { rumbles.clear(); }

    Sim::cSimulation* simulation = nullptr;
    std::deque<sMovieState> movies;
    std::map<std::uint32_t, Input::sRumble> rumbles;
    bool hud = true;
    bool letterbox = false;
};

/// A game without a window, whose level plays the cinematic "encore" on the event "curtain".
class Cinematics : public testing::Test, private Input::ControllerSource
{
protected:
    Cinematics()
    {
        SetMovieWidgetReader(ReadCinematicMovieWidget);
        Write("encore",
              "timed{ time = 0, kind = 'QuitLevel', result = 3 } timed{ time = 0, kind = 'QuitLevel', result = 4 }");
        game.emplace(*files.Load(), files.StartParams(), static_cast<Input::ControllerSource&>(*this));
        stage.emplace(choreographer, *game);
        game->Start();
        screens.simulation = &game->GetSimulation();
    }

    ~Cinematics() override
    {
        StartupOptions() = {};
        SetMovieWidgetReader(nullptr);
    }

    void Write(const std::string& name, const std::string& source)
    {
        files.Files().Write("cinematics/" + name, Compile(files.Files(), name, source));
    }

    void Play(const std::string& source, bool canSkip = true, const std::string& name = "show")
    {
        Write(name, source);
        choreographer.Load(name);
        ASSERT_TRUE(choreographer.Play(name, canSkip));
        files.Log().Clear();
    }

    bool PlayBytes(std::string_view bytes)
    {
        files.Files().Write("cinematics/raw", bytes);
        files.Log().Clear();
        choreographer.Load("raw");
        return choreographer.Play("raw", true);
    }

    void UseRecordingStage()
    {
        choreographer.SetStage(&screens);
        choreographer.SetHost(&screens);
    }

    /// What the choreographer has logged since the last call, without the prefix.
    Lines TakeLog()
    {
        constexpr std::string_view kPrefix = "[Choreographer] ";
        Lines lines;
        for (const std::string& line : files.Log().lines)
            if (line.starts_with(kPrefix))
                lines.push_back(line.substr(kPrefix.size(), line.find('\n') - kPrefix.size()));
        files.Log().Clear();
        return lines;
    }

    Lines Update(int updates = 1)
    {
        for (int update = 0; update < updates; ++update)
            choreographer.Update(kStep);
        return TakeLog();
    }

    static Lines AmbushEnding()
    {
        return {"PlaySoundAction: Playing sound bell.",
                Util::Format("SimEventAction: Triggering sim event with hash %d.", std::int32_t("rung"_hash.value)),
                "PushAudioMixAction: Popping audio mix hush.", "PauseSimAction: Unpausing simulation.",
                "SetVolumeAction: Resetting muffle to default."};
    }

    TestLevelFiles files{Util::Format(R"(actions{ { Type = "spawntrigger", TriggerEvent = %u,
        Actions = { { Type = "playcinematic", Name = "encore" }, { Type = "playcinematic", Name = "lost" } } } })",
                                      "curtain"_hash.value)};
    FenkSound sound{Audio::Output::Null};
    RecordingStage screens;
    Choreographer choreographer;
    std::optional<LocalGame> game;
    std::optional<cCinematicStage> stage;

private:
    Input::sControllerState ReadController(std::int32_t) override { return {}; }
};

TEST_F(Cinematics, ActionsRunOnTimeAndAreRevertedAfterTheEndActions)
{
    Play(kAmbush);
    choreographer.Update(kStep);
    EXPECT_EQ(files.Log().Count("Could not push mix hush"), 1) << "the sound system was asked";
    EXPECT_EQ(TakeLog(), Lines{"PushAudioMixAction: Pushing audio mix hush."});
    EXPECT_EQ(Update(), Lines{"PauseSimAction: Pausing simulation."});
    EXPECT_TRUE(game->IsPaused());
    EXPECT_EQ(Update(3), Lines{});
    EXPECT_EQ(Update(), Lines{"SetVolumeAction: Setting muffle to 0 for duration 2."});
    sound.Update(1.0f, {}, {640, 360});
    EXPECT_NEAR(sound.GetMuffle(), 0.65f, 1e-4f);
    EXPECT_EQ(Update(3), Lines{});

    Lines ending = AmbushEnding();
    ending.push_back("Cinematic \"show\" is finished.");
    EXPECT_EQ(Update(), ending);
    EXPECT_FALSE(game->IsPaused() || choreographer.IsPlaying());
    EXPECT_EQ(sound.GetMuffle(), 1.0f);
}

TEST_F(Cinematics, SkippingRunsAllThatIsLeftAndLeavesNothingMuffled)
{
    Play(kAmbush);
    Update(2);
    stage->OnInputEvent({.kind = Input::EventKind::KeyRelease, .key = std::uint32_t(Input::KeyId::Escape)});
    EXPECT_TRUE(game->IsPaused());
    stage->OnInputEvent({.kind = Input::EventKind::KeyPress, .key = std::uint32_t(Input::KeyId::Escape)});

    Lines expected = AmbushEnding();
    expected.insert(expected.begin(), {"Trying to skip active cinematics.", "Skipping Cinematic \"show\".",
                                       "SetVolumeAction: Setting muffle to 0 for duration 2."});
    EXPECT_EQ(TakeLog(), expected);
    EXPECT_FALSE(game->IsPaused());
    sound.Update(1.0f, {}, {640, 360});
    EXPECT_EQ(sound.GetMuffle(), 1.0f);
    EXPECT_EQ(Update(), Lines{"Cinematic \"show\" is finished."});
}

TEST_F(Cinematics, AnUnskippableOnePlaysOnUntilItsStageGoes)
{
    Play(kAmbush, false);
    Play("timed{ time = 5, kind = 'HideHUD' }", true, "other");
    Update(2);
    EXPECT_FALSE(choreographer.Skip());
    EXPECT_EQ(Update().back(), "Cinematic \"other\" is finished.");
    EXPECT_FALSE(choreographer.Play("show", true));
    EXPECT_EQ(TakeLog(), Lines{"Warning: Cinematic \"show\" is already playing!"});

    choreographer.SetPaused(true);
    choreographer.SetPaused(true);
    EXPECT_EQ(Update(20).size(), 2u);
    EXPECT_TRUE(game->IsPaused());
    stage.reset();
    EXPECT_FALSE(game->IsPaused() || choreographer.IsPlaying());
}

TEST_F(Cinematics, AnEventMayStartAnotherOneWhichTheSameUpdateReaches)
{
    Play("at_start{ kind = 'SimEvent', event = 'curtain' }");
    const Lines first = Update();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[1], "Playing cinematic \"encore\"");
    EXPECT_EQ(first[2], "Error: Cinematic \"lost\" is not loaded!");

    EXPECT_EQ(Update(), (Lines{"Cinematic \"show\" is finished.", "QuitLevelAction: Quitting level with result: 3",
                               "QuitLevelAction: Game is already over due to result: 3. Skipping action.",
                               "Cinematic \"encore\" is finished."}));
    EXPECT_EQ(game->GetEndCode(), 3);
}

TEST_F(Cinematics, WithoutAStageOnlyMoviesAndEventsAreLost)
{
    choreographer.SetStage(nullptr);
    StartupOptions().noSound = true;
    Play(R"(at_start{ kind = "PlayMovie", movie = "a" }  at_start{ kind = "SimEvent", event = "curtain" }
            at_start{ kind = "PopAudioMix", mix = "hush", revert = true }  at_start{ kind = "PauseSim" })");
    choreographer.Update(kStep);
    EXPECT_EQ(files.Log().Count("Could not pop"), 0);
    EXPECT_EQ(TakeLog().size(), 3u);
    EXPECT_TRUE(game->IsPaused());
    EXPECT_EQ(Update(), (Lines{"PopAudioMixAction: Pushing audio mix hush.", "Cinematic \"show\" is finished."}));
}

TEST_F(Cinematics, RumblesGetFreshIdsAndASkipStopsThem)
{
    UseRecordingStage();
    Play(R"(for i = 1, 2 do at_start{ kind = "ControllerRumble", duration = 2, magnitude = 0.5 } end
            timed{ time = 9, kind = "ControllerRumble", duration = 2, magnitude = 1 })");
    Update();
    ASSERT_EQ(screens.rumbles.size(), 2u);
    EXPECT_EQ(screens.rumbles.begin()->second.duration, 2.0f);
    EXPECT_EQ(screens.rumbles.begin()->second.envelope.ValueAt(0.7f), 0.5f);
    EXPECT_TRUE(choreographer.Skip());
    EXPECT_TRUE(screens.rumbles.empty());
}

TEST_F(Cinematics, AMovieSlidesInAndLastsUntilItsLastFrame)
{
    UseRecordingStage();
    Play(
        R"(at_start{ kind = "PlayMovie", movie = "a", from = { 0, 0, 0.5, 0.5 }, to = { 0.4, 0, 0.5, 0.5 }, slide = 0.4,
                      hold_last_frame = true, font = "serif" }
            at_start{ kind = "PlayMovie", movie = "b", layout = "Letterbox" })");
    Update();
    auto& slide = screens.movies.at(0);
    auto& wide = screens.movies.at(1);
    EXPECT_NE(slide.name, wide.name);
    EXPECT_EQ(slide.path, "movies/a");
    EXPECT_EQ(slide.font, "serif"_hash);
    EXPECT_TRUE(slide.visible && slide.holds && screens.letterbox && !screens.hud);
    EXPECT_POINT_NEAR(wide.size, 1, 7.0 / 9, 1e-6);
    for (const float x : {0.25f, 0.5f, 0.75f, 0.65f})
    {
        EXPECT_POINT_NEAR(slide.centre, x, 0.25, 1e-6);
        Update();
    }

    choreographer.SetPaused(true);
    EXPECT_TRUE(slide.paused);
    choreographer.SetPaused(false);
    wide.open = false;
    Update();
    EXPECT_TRUE(!slide.paused && !wide.visible && !screens.letterbox && screens.hud && choreographer.IsPlaying());
    slide.open = false;
    Update();
    EXPECT_EQ(slide.size, (Vect2{1, 1}));
    EXPECT_FALSE(choreographer.IsPlaying());
}

TEST_F(Cinematics, OverlappingMoviesLeaveTheHudAsTheyFoundIt)
{
    UseRecordingStage();
    for (const bool hud : {true, false})
    {
        for (const int updatesBeforeSkip : {1, 8, 20})
        {
            screens.hud = hud;
            Play("for i = 1, 2 do timed{ time = i, kind = 'PlayMovie', movie = 'a' } end");
            Update(updatesBeforeSkip);
            choreographer.Skip();
            EXPECT_EQ(screens.hud, hud) << updatesBeforeSkip;
            EXPECT_FALSE(screens.movies.back().open);
            Update();
        }
    }
}

TEST_F(Cinematics, NoTimeAndNoRevertFlagKeepsOneFromFinishing)
{
    const auto writePause = [](BinaryWriter& out, float time) {
        out.WriteString("pausesim");
        out.WriteBool(true);
        out.WriteF32(time);
        out.WriteBool(true);
    };
    BinaryWriter out;
    out.WriteU32(2);
    out.WriteString("raw");
    out.WriteCount(0);
    out.WriteCount(4);
    for (const float time : {-1.0f, std::nanf(""), std::numeric_limits<float>::infinity(), 3e38f})
        writePause(out, time);
    out.WriteCount(1);
    writePause(out, 0.0f);

    ASSERT_TRUE(PlayBytes(std::string(out.Bytes().begin(), out.Bytes().end())));
    choreographer.StopAll();
    EXPECT_EQ(files.Log().Count("Pausing simulation"), 2);
    EXPECT_EQ(files.Log().Count("Unpausing simulation"), 1);
}

TEST_F(Cinematics, ABadFileGivesOneLineAndAWrongVersionAnEmptyCinematic)
{
    const std::string good = Compile(files.Files(), "raw", kAmbush);
    const auto replaced = [&](std::string_view from, const std::string& to) {
        return std::string(good).replace(good.find(from), from.size(), to);
    };
    for (const std::string& bad : {good.substr(0, good.size() - 1), replaced("PauseSim", "PauseSam"),
                                   replaced("\x04rung", "\x80\x01" + std::string(128, 'a'))})
    {
        EXPECT_FALSE(PlayBytes(bad));
        EXPECT_EQ(files.Log().Count("cinematics/raw"), 1);
        EXPECT_EQ(files.Log().Count("is not loaded"), 1);
    }

    EXPECT_TRUE(PlayBytes("\x03" + good.substr(1)));
    EXPECT_EQ(Update(2), (Lines{"Playing cinematic \"raw\"", "Cinematic \"\" is finished."}));
}

TEST_F(Cinematics, DamagedFilesNeitherCrashNorHang)
{
    const std::string good = Compile(files.Files(), "raw", kAmbush + std::string(R"(
        timed{ time = 1, kind = "PlayMovie", movie = "a", to = { 0, 0, 1, 1 }, slide = 1, revert = true }
        at_start{ kind = "OverrideMusic" }  at_end{ kind = "PlaySound", sound = "bell", at = { 1, 2 } })"));
    const GameCinematicFactory factory;
    cHudVisibility hud;
    ExpectSurvivesCorruption(std::vector<std::uint8_t>(good.begin(), good.end()), [&](auto bytes) {
        BinaryReader reader(bytes);
        const auto definition = std::make_shared<CinematicDefinition>();
        if (!definition->Read(reader, factory))
            return false;
        Cinematic(definition, {&screens, &screens, hud}, true).Skip();
        return true;
    });
    EXPECT_TRUE(screens.hud);
}

TEST(CinematicCompiler, RefusesWhatTheGameCouldNotPlay)
{
    const TestFiles files;
    for (const char* source : {"at_start{ kind = 'Fireworks' }", "timed{ kind = 'PauseSim' }",
                               "timed{ time = -1, kind = 'PauseSim' }", "at_end{ kind = 'PlaySound', sund = 'bell' }",
                               "at_end{ kind = 'PlayMovie', movie = 'a', layout = 'fullscreen' }",
                               "at_end{ kind = 'SimEvent', event = string.rep('a', 128) }"})
        EXPECT_THROW(Compile(files, "bad", source), ContentBuild::cContentError) << source;
}

} // namespace
