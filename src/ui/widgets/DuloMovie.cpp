#include "ui/widgets/DuloMovie.h"

#include "platform/movie/Movie.h"
#include "rendering/device/Batches.h"
#include "rendering/device/Graphics.h"
#include "ui/ScreenManager.h"
#include "ui/UIEvent.h"
#include "ui/WidgetDefinitions.h"
#include "ui/WidgetDrawing.h"
#include "ui/movie/MovieDrawing.h"
#include "ui/movie/MoviePlayback.h"
#include "ui/movie/MovieSubtitles.h"
#include "util/FileSystem.h"
#include "util/Log.h"
#include "util/Path.h"
#include "util/StringUtil.h"

#include <algorithm>

namespace UI
{
namespace
{

constexpr std::size_t kMaxHostPathLength = 255;
/// The subtitles' box is this much of the widget's height, and lies just below it.
constexpr float kSubtitleHeight = 1.0f / 8.0f;
constexpr float kSubtitleDrop = 9.0f / 16.0f;

/// What a widget outside any screen manager plays with.
sScreenManagerSettings SettingsOf(const Screen& screen)
{
    cScreenManager* manager = screen.GetDefinition().GetManager();
    return manager ? manager->GetSettings() : sScreenManagerSettings{};
}

/// "cinematics/NAME.subtitles" for a movie ".../NAME.EXT".
std::string SubtitlePath(std::string_view movieName)
{
    return Util::ToLowerCopy("cinematics/" + std::string(Util::RemoveExtension(Util::GetFileName(movieName))) +
                             ".subtitles");
}

} // namespace

std::unique_ptr<WidgetInstance> MoviePlayerDefinition::Instantiate(Screen& screen) const
{
    return std::make_unique<DuloMovie>(*this, screen);
}

DuloMovie::DuloMovie(const MoviePlayerDefinition& definition, Screen& screen) : WidgetInstance(definition, screen)
{
    if (!FGraphics::IsInitialized())
        return;
    FGraphics::AddDeviceLostCallback(this, OnDeviceLost);
    FGraphics::AddDeviceResetCallback(this, OnDeviceReset);
}

DuloMovie::~DuloMovie()
{
    Close();
    if (!FGraphics::IsInitialized())
        return;
    FGraphics::RemoveDeviceLostCallback(this, OnDeviceLost);
    FGraphics::RemoveDeviceResetCallback(this, OnDeviceReset);
}

const MoviePlayerDefinition& DuloMovie::GetMovieDefinition() const
{
    return static_cast<const MoviePlayerDefinition&>(GetDefinition());
}

void DuloMovie::Open(const char* name)
{
    Stop();
    const std::string movieName = name ? name : GetMovieDefinition().movie;
    const std::string folder = Util::GetRealDirectory(movieName);
    if (folder.empty())
    {
        LogInfo(LogChannel::Game, "Could not resolve real path for movie '%s'", movieName.c_str());
        return;
    }
    const std::string fullPath = (folder + "/" + movieName).substr(0, kMaxHostPathLength);
    LoadSubtitles(movieName);
    if (StartMovie(movieName, fullPath))
        movie->DecodeNext();
}

void DuloMovie::LoadSubtitles(const std::string& name)
{
    subtitles = nullptr;
    const std::string path = SubtitlePath(name);
    if (!SettingsOf(GetScreen()).subtitles || !Util::FileExists(path))
        return;
    ownedSubtitles = std::make_unique<MovieSubtitles>();
    if (ownedSubtitles->Load(path))
        subtitles = ownedSubtitles.get();
}

/// False when nothing more is to be done: the open failed, or a texture failure stopped it.
bool DuloMovie::StartMovie(const std::string& name, const std::string& fullPath)
{
    const sScreenManagerSettings settings = SettingsOf(GetScreen());
    MoviePlayback* playback = MoviePlayback::Get();
    std::string error = "Movie playback is not set up";
    if (playback)
        movie = Video::Movie::Open(playback->GetThreads(), name, {settings.movieSound, MoviePlayback::GetSoundDevice()},
                                   error);
    if (!movie)
    {
        LogInfo(LogChannel::Game, "Movie Error opening movie file %s. %s", fullPath.c_str(), error.c_str());
        return false;
    }
    hostPath = fullPath;
    if (!textures.Create(movie->GetFrameLayout(), error))
    {
        LogInfo(LogChannel::Game, "Movie ERROR creating textures for %s. %s", fullPath.c_str(), error.c_str());
        Stop();
        return false;
    }
    movie->SetFrameBuffers(textures.GetFrameBuffers());
    movie->SetPaused(paused);
    const float volume = std::clamp(settings.movieVolume, 0.0f, 1.0f);
    movie->SetVolume(int(volume * float(Video::Movie::kFullVolume)));
    return true;
}

bool DuloMovie::Stop()
{
    if (!movie)
        return false;
    Close();
    paused = false;
    const UIEvent_MovieStopped stopped;
    return DispatchEvent(GetListeners(), stopped);
}

void DuloMovie::Close()
{
    movie.reset();
    textures.Release();
}

void DuloMovie::Pause(bool pause)
{
    if (pause == paused)
        return;
    const UIEvent_MoviePaused event(pause);
    DispatchEvent(GetListeners(), event);
    if (movie)
        movie->SetPaused(pause);
    paused = pause;
}

bool DuloMovie::IsFinished() const
{
    return !movie || movie->GetCurrentFrame() == movie->GetFrameCount();
}

bool DuloMovie::Update()
{
    // Between the loss of the device and its reset there is nothing to decode into; after the screen manager has
    // gone, nothing to decode with.
    const MoviePlayback* playback = MoviePlayback::Get();
    if (!movie || !textures.IsCreated() || !playback)
        return false;
    skippedThisFrame = 0;
    if (!movie->IsNextFrameDue() || !movie->WaitForDecode(playback->waitLimit))
        return false;
    for (; movie->ShouldSkip(); ++skippedThisFrame, ++skippedTotal)
        movie->SkipFrame();
    const int buffer = movie->GetDecodedBuffer();
    if (!movie->TakeFrame())
    {
        LogInfo(LogChannel::Game, "Movie Error decoding movie file %s. %s", hostPath.c_str(),
                movie->GetError().c_str());
        return false;
    }
    textures.Upload(buffer, movie->GetDirtyRects());
    movie->DecodeNext();
    return true;
}

/// By the widget's own position, whatever its parents are.
void DuloMovie::DrawFrame()
{
    if (!movie || movie->GetCurrentFrame() == 0)
        return;
    FGraphics::FlushBatch();
    const Vect2 centre = GetPosition();
    const Vect2 size = GetSize();
    DrawMovieFrame(textures, {centre.x - size.x / 2, 1.0f - (centre.y + size.y / 2), size.x, size.y}, 1.0f);
}

void DuloMovie::DrawSubtitle(WidgetDrawContext& context)
{
    const int frame = movie ? movie->GetCurrentFrame() : 0;
    const LocString text = subtitles && frame > 0 ? subtitles->Find(std::uint32_t(frame - 1)) : LocString();
    if (text.IsEmpty())
        return;
    const Vect2 size = GetSize();
    TextParams params = MakeTextParams(GetMovieDefinition().subtitleStyle, {size.x, size.y * kSubtitleHeight});
    Matrix4 drop;
    drop.SetTranslation({0.0f, -kSubtitleDrop * size.y, 0.0f});
    params.transform = Matrix4::Multiply(drop, context.WorldOf(*this));
    DrawText(text.c_str(), params);
}

void DuloMovie::Render(WidgetDrawContext& context)
{
    if (!movie)
        return;
    movie->AddTime(context.frameTime);
    Update();
    DrawFrame();
    if (subtitles)
        DrawSubtitle(context);
    if (IsFinished())
    {
        if (holdLastFrame)
            Pause(true);
        else
            Stop();
    }
}

void DuloMovie::OnDeviceLost(void* object)
{
    auto& widget = *static_cast<DuloMovie*>(object);
    if (!widget.movie)
        return;
    if (!widget.paused)
        widget.movie->SetPaused(true);
    widget.movie->WaitForDecode(Video::Movie::kWaitUntilDone);
    widget.textures.Release();
}

void DuloMovie::OnDeviceReset(void* object)
{
    auto& widget = *static_cast<DuloMovie*>(object);
    if (!widget.movie)
        return;
    std::string error;
    if (!widget.textures.Create(widget.movie->GetFrameLayout(), error))
    {
        LogInfo(LogChannel::Game, "Movie ERROR creating textures for after device reset");
        widget.Stop();
        return;
    }
    Video::Movie& movie = *widget.movie;
    movie.SetFrameBuffers(widget.textures.GetFrameBuffers());
    movie.Goto(movie.GetCurrentFrame() < 2 ? 1 : movie.GetCurrentFrame() - 1);
    movie.DecodeNext();
    if (!widget.paused)
        movie.SetPaused(false);
}

} // namespace UI
