#include "MovieStage.h"

#include "platform/movie/Movie.h"
#include "rendering/device/Graphics.h"
#include "rendering/device/RenderState.h"
#include "ui/movie/MoviePlayback.h"
#include "util/BinaryWriter.h"

#include <stdexcept>

namespace
{

/// A layout of one movie widget named "movie", in the toolkit's format.
std::vector<std::uint8_t> MovieLayout(const sMovieWidgetOptions& options)
{
    constexpr std::uint32_t kVersion = 4;
    constexpr std::uint32_t kMovieWidget = 7;
    BinaryWriter out;
    out.WriteU32(kVersion);
    out.WriteU32(0); // Templates.
    out.WriteU32(1); // Roots.
    out.WriteU32(kMovieWidget);
    out.WriteString("movie");
    out.WriteVect2(options.position);
    out.WriteVect2(options.size);
    out.WriteF32(0.0f);           // Rotation.
    out.WriteVect2({1.0f, 1.0f}); // Scale.
    out.WriteU32(0);              // Reserved.
    out.WriteBool(true);          // Visible.
    out.WriteString(options.movie);
    for (const std::uint32_t word : {2u, 0u, 1u, 0xFFFFFFFFu}) // Centred, top, wrapped, white.
        out.WriteU32(word);
    out.WriteString(""); // Font.
    out.WriteF32(24.0f);
    out.WriteF32(1.0f);
    out.WriteVect2({}); // Insets.
    return out.TakeBytes();
}

} // namespace

MovieStage::MovieStage(const UI::sScreenManagerSettings& settings, const sMovieWidgetOptions& widget)
{
    files.Write("ui/movie.dulo", MovieLayout(widget));
    if (!widget.shaders.empty())
        files.Write("shaders/movie.fxc", widget.shaders);
    manager.emplace(settings);
    UI::MoviePlayback::Get()->waitLimit = Video::Movie::kWaitUntilDone;
    form.emplace(*manager);
    form->LoadScreen("movie.dulo");
    if (!form->BindWidget(player, "movie"))
        throw std::runtime_error("The movie widget does not bind:\n" + log.Text());
    player.onStopped = [this] { ++stopped; };
    player.onPaused = [this](UI::MoviePlayer&, bool paused) { pauses.push_back(paused); };
    manager->ActivateForm(form->GetScreenId());
    manager->Update(0.0f);
}

MovieStage::~MovieStage()
{
    player.Unbind();
    form.reset();
    manager.reset();
}

void MovieStage::WriteMovie(const std::string& path, const ContentBuild::sMovieFormat& format,
                            const std::vector<ContentBuild::sMoviePicture>& pictures, const std::vector<float>& sound)
{
    files.Write(path, ContentBuild::WriteMovie(format, pictures, sound));
}

void MovieStage::Render(float seconds, Colour32 clear)
{
    FGraphics::BeginFrame();
    FGraphics::Clear(clear);
    manager->Draw(seconds, nullptr);
    FGraphics::EndFrame();
}

int MovieStage::CurrentFrame() const
{
    const Video::Movie* movie = Movie().GetMovie();
    return movie ? movie->GetCurrentFrame() : 0;
}
