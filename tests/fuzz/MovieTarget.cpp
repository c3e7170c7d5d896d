#include "FuzzTarget.h"

#include "platform/audio/Device.h"
#include "platform/movie/DecodeThreads.h"
#include "platform/movie/Movie.h"
#include "support/TestFiles.h"
#include "support/TestMovie.h"

#include <array>
#include <cmath>
#include <numbers>

namespace
{

constexpr const char* kMoviePath = "movies/fuzz.bik";
/// Enough to pass the first key picture and the sound that goes with it, and to start again after a seek.
constexpr int kFramesDecoded = 3;

/// What a movie plays through: the files, a device that mixes into memory, and the decode threads.
struct sPlayback
{
    TestFiles files;
    std::unique_ptr<Audio::Device> device = Audio::Device::Open(Audio::Output::Loopback);
    Video::DecodeThreads threads;
};

/// The planes of the two frame buffers, as the movie's textures hold them.
class cFrameBuffers
{
public:
    explicit cFrameBuffers(const Video::sFrameLayout& layout)
    {
        for (int buffer = 0; buffer < Video::kFrameBufferCount; ++buffer)
            for (int plane = 0; plane < Video::kPlaneCount; ++plane)
            {
                const auto kind = Video::Plane(plane);
                planes[buffer][plane].resize(std::size_t(layout.Width(kind)) * std::size_t(layout.Height(kind)));
                buffers[buffer][plane] = {planes[buffer][plane].data(), layout.Width(kind)};
            }
    }

    std::array<Video::FrameBuffer, Video::kFrameBufferCount> buffers{};

private:
    std::array<std::array<std::vector<std::uint8_t>, Video::kPlaneCount>, Video::kFrameBufferCount> planes;
};

sPlayback* playback = nullptr;

/// The next frame, decoded and taken as a movie widget takes it; false when there is none.
bool TakeNext(Video::Movie& movie)
{
    movie.DecodeNext();
    movie.WaitForDecode(Video::Movie::kWaitUntilDone);
    return movie.TakeFrame();
}

} // namespace

const char* const Fuzz::kContentFiles = R"(\.bik$)";

void Fuzz::SetUp()
{
    playback = &KeepUntilExit<sPlayback>();
}

/// Small movies with and without coverage and a sound track.
std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    ContentBuild::sMovieFormat format = SmallMovieFormat(true);
    format.soundRate = 8000;
    std::vector<float> tone(format.soundRate / 5);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.5f * float(std::sin(2.0 * std::numbers::pi * double(i) / 20.0));
    return {MakeCountingMovie(format, 6, tone), MakeCountingMovie(SmallMovieFormat(), 2)};
}

/// Opened with its sound, its first frames decoded, then sought back to the second and decoded from there.
void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    playback->files.Write(kMoviePath, bytes);
    std::string error;
    const std::unique_ptr<Video::Movie> movie =
        Video::Movie::Open(playback->threads, kMoviePath, {true, playback->device.get()}, error);
    if (!movie)
        return;
    cFrameBuffers frames(movie->GetFrameLayout());
    movie->SetFrameBuffers(frames.buffers);
    for (int frame = 0; frame < kFramesDecoded && TakeNext(*movie); ++frame)
    {
    }
    movie->Goto(2);
    TakeNext(*movie);
}
