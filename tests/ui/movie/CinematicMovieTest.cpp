#include "app/CinematicStage.h"
#include "contentbuild/cinematics/CinematicCompiler.h"
#include "contentbuild/core/BuildJob.h"
#include "input/ControllerSource.h"
#include "platform/movie/Movie.h"
#include "presentation/cinematics/Choreographer.h"
#include "presentation/cinematics/PlayMovieAction.h"
#include "rendering/device/Graphics.h"
#include "session/LocalGame.h"
#include "sound/FenkSound.h"
#include "support/TestMovie.h"
#include "support/gpu/Picture.h"
#include "support/gpu/TestGraphics.h"
#include "support/sim/TestLevelFiles.h"
#include "ui/Form.h"
#include "ui/ScreenManager.h"
#include "ui/movie/CinematicMovies.h"
#include "ui/movie/MoviePlayback.h"
#include "ui/widgets/DuloMovie.h"
#include "util/BinaryWriter.h"
#include "util/Heap.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{

constexpr float kFrame = 1.0f / 30.0f;

/// A level whose overlay screen shows its cinematics' movies, drawn with real OpenGL.
class CinematicMovies : public testing::Test, private Input::ControllerSource
{
protected:
    CinematicMovies()
    {
        Presentation::SetMovieWidgetReader(ReadCinematicMovieWidget);
        WriteEmptyLayout("overlay.dulo");
        files.Files().Write("movies/a.bik", MakeCountingMovie(SmallMovieFormat(), 10));
        manager.emplace(UI::sScreenManagerSettings{});
        UI::MoviePlayback::Get()->waitLimit = Video::Movie::kWaitUntilDone;
        overlay.emplace(*manager);
        overlay->LoadScreen("overlay.dulo");
        manager->ActivateForm(overlay->GetScreenId());
        game.emplace(*files.Load(), files.StartParams(), static_cast<Input::ControllerSource&>(*this));
        stage.emplace(choreographer, *game);
        stage->SetOverlay(&*overlay);
        game->Start();
    }

    ~CinematicMovies() override
    {
        stage.reset();
        game.reset();
        overlay.reset();
        manager.reset();
        Presentation::SetMovieWidgetReader(nullptr);
    }

    void WriteEmptyLayout(const std::string& name)
    {
        BinaryWriter out;
        for (const std::uint32_t word : {4u, 0u, 0u}) // Version, templates, roots.
            out.WriteU32(word);
        files.Files().Write("ui/" + name, out.Bytes());
    }

    void Play(const std::string& source)
    {
        files.Files().Write("cinematics/show.cinematic.lua", source);
        ContentBuild::cBuildJob job(files.Files().DataFolder(), "cinematics/show.cinematic.lua", ".cinematic.lua");
        ContentBuild::CompileCinematic(job);
        files.Files().Write("cinematics/show", job.Outputs().at("cinematics/show"));
        choreographer.Load("show");
        ASSERT_TRUE(choreographer.Play("show", true)) << files.Log().Text();
    }

    /// One frame of the cinematic and of the screens.
    void Step()
    {
        choreographer.Update(kFrame);
        FGraphics::BeginFrame();
        manager->Draw(kFrame, nullptr);
        FGraphics::EndFrame();
    }

    TestLevelFiles files{"floor{ y = 0 }"};
    TestGraphics graphics{files.Files(), {.resourceManagers = false}};
    FenkSound sound{Audio::Output::Null};
    std::optional<UI::cScreenManager> manager;
    std::optional<UI::Form> overlay;
    Presentation::Choreographer choreographer;
    std::optional<LocalGame> game;
    std::optional<cCinematicStage> stage;

private:
    Input::sControllerState ReadController(std::int32_t) override { return {}; }
};

TEST_F(CinematicMovies, APictureInPictureLastsAsLongAsItsMovieAndGoesWithIt)
{
    Play(R"(at_start{ kind = "PlayMovie", movie = "a.bik", layout = "PipLeft" })");
    Step();
    UI::Widget movie;
    ASSERT_TRUE(overlay->BindWidget(movie, "Movie0")) << files.Log().Text();
    EXPECT_TRUE(movie.IsVisible());
    movie.Unbind();

    int steps = 1;
    for (; choreographer.IsPlaying() && steps < 40; ++steps)
        Step();
    // A step lasts a frame of the movie and is drawn at its end, so the last frame shows in step 9.
    EXPECT_EQ(steps, 10) << "the update after the last frame shows ends it";
    EXPECT_FALSE(overlay->BindWidget(movie, "Movie0"));
    EXPECT_TRUE(Heap::GetLiveBlocks(HeapId::Movies).empty());
}

TEST_F(CinematicMovies, ASkipStopsTheMovieAtOnce)
{
    Play(R"(at_start{ kind = "PlayMovie", movie = "a.bik", layout = "Fullscreen" })");
    Step();
    Step();
    EXPECT_TRUE(choreographer.Skip());
    Step();
    EXPECT_FALSE(choreographer.IsPlaying());
    UI::Widget movie;
    EXPECT_FALSE(overlay->BindWidget(movie, "Movie1"));
    EXPECT_TRUE(Heap::GetLiveBlocks(HeapId::Movies).empty());
}

} // namespace
