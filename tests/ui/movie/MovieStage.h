#pragma once

#include "contentbuild/movies/MovieWriter.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "support/gpu/TestGraphics.h"
#include "ui/Form.h"
#include "ui/ScreenManager.h"
#include "ui/widgets/MoviePlayer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Where a movie widget lies and what it plays.
struct sMovieWidgetOptions
{
    Vect2 position{0.5f, 0.5f};
    Vect2 size{1.0f, 1.0f};
    std::string movie = "movies/test.bik";
    /// When not empty, the movie shaders' file, written before movie playback starts.
    std::string shaders;
};

/// A screen of one movie widget over real OpenGL at 1280 x 720, which waits for each decode so that its stepping is
/// exact. A handle on the widget counts the movie's events.
class MovieStage
{
public:
    explicit MovieStage(const UI::sScreenManagerSettings& settings = {}, const sMovieWidgetOptions& widget = {});
    ~MovieStage();

    void WriteMovie(const std::string& path, const ContentBuild::sMovieFormat& format,
                    const std::vector<ContentBuild::sMoviePicture>& pictures, const std::vector<float>& sound = {});
    /// One frame of the screen manager's drawing over a cleared back buffer.
    void Render(float seconds = kFrameSeconds, Colour32 clear = {0, 0, 0, 255});

    UI::DuloMovie& Movie() const { return *player.Get(); }
    int CurrentFrame() const;

    static constexpr float kFrameSeconds = 0.0161f;

    LogCapture log;
    TestFiles files;
    TestGraphics graphics{files};
    std::optional<UI::cScreenManager> manager;
    std::optional<UI::Form> form;
    UI::MoviePlayer player;
    int stopped = 0;
    std::vector<bool> pauses;
};
