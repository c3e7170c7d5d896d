#pragma once

#include "ui/WidgetInstance.h"
#include "ui/movie/MovieTextures.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Video
{
class Movie;
}

namespace UI
{

class MoviePlayerDefinition;
class MovieSubtitles;

/// A widget that plays one movie at a time inside its box, with subtitles below it and its sound. Its clock is the
/// time its screen has drawn it. It tells its listeners when the movie stops and when it pauses or resumes.
class DuloMovie final : public WidgetInstance
{
public:
    DuloMovie(const MoviePlayerDefinition& definition, Screen& screen);
    /// Closes the movie, without a word to the listeners.
    ~DuloMovie() override;

    /// Null opens the definition's movie. Whatever was playing stops first.
    void Open(const char* name = nullptr);
    /// True when a listener handled MovieStopped; false when nothing was open.
    bool Stop();
    void Pause(bool pause);
    /// Takes the next frame when it is due. True when it did.
    bool Update();
    void DrawFrame();
    void DrawSubtitle(WidgetDrawContext& context);
    void Render(WidgetDrawContext& context) override;

    bool IsOpen() const { return movie != nullptr; }
    bool IsPaused() const { return paused; }
    /// Nothing is open, or its last frame shows.
    bool IsFinished() const;
    /// At the end the movie pauses on its last frame instead of stopping.
    void SetHoldLastFrame(bool hold) { holdLastFrame = hold; }
    /// Null while closed.
    const Video::Movie* GetMovie() const { return movie.get(); }
    const MovieSubtitles* GetSubtitles() const { return subtitles; }
    std::uint32_t GetSkippedTotal() const { return skippedTotal; }
    std::uint32_t GetSkippedThisFrame() const { return skippedThisFrame; }

private:
    static void OnDeviceLost(void* object);
    static void OnDeviceReset(void* object);

    const MoviePlayerDefinition& GetMovieDefinition() const;
    void LoadSubtitles(const std::string& name);
    bool StartMovie(const std::string& name, const std::string& hostPath);
    void Close();

    bool paused = false;
    bool holdLastFrame = false;
    std::unique_ptr<MovieSubtitles> ownedSubtitles;
    MovieSubtitles* subtitles = nullptr;
    std::unique_ptr<Video::Movie> movie;
    MovieTextures textures;
    std::uint32_t skippedTotal = 0;
    std::uint32_t skippedThisFrame = 0;
    std::string hostPath; ///< Of the open movie, for log lines.
};

} // namespace UI
