#include "contentbuild/movies/MovieWriter.h"
#include "platform/gpu/Pipeline.h"
#include "platform/movie/DecodeThreads.h"
#include "platform/movie/Movie.h"
#include "rendering/device/Graphics.h"
#include "rendering/device/RenderState.h"
#include "support/TestFiles.h"
#include "support/gpu/TestGraphics.h"
#include "ui/Form.h"
#include "ui/ScreenManager.h"
#include "ui/widgets/MoviePlayer.h"
#include "util/BinaryWriter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>
#include <vector>

namespace
{

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFrames = 60;

/// Two seconds at 30 frames a second of gradients that a bright bar crosses, like the cards of the game's movies
/// as they slide and fade, so that every frame differs.
std::vector<std::uint8_t> MakeMovie()
{
    ContentBuild::sMovieFormat format;
    format.width = kWidth;
    format.height = kHeight;
    std::vector<ContentBuild::sMoviePicture> pictures;
    for (int frame = 0; frame < kFrames; ++frame)
    {
        ContentBuild::sMoviePicture& picture =
            pictures.emplace_back(ContentBuild::MakeFlatPicture(format, 0, 128, 128));
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
            {
                const bool onBar = std::abs(x - frame * kWidth / kFrames) < 40;
                picture.luma[std::size_t(y) * kWidth + std::size_t(x)] =
                    std::uint8_t(onBar ? 235 : 16 + (x / 4 + y / 3 + frame * 3) % 200);
            }
        for (std::size_t i = 0; i < picture.red.size(); ++i)
            picture.red[i] = std::uint8_t(100 + (i + std::size_t(frame)) % 56);
    }
    return ContentBuild::WriteMovie(format, pictures);
}

std::vector<std::uint8_t> FullScreenMovieLayout()
{
    BinaryWriter out;
    for (const std::uint32_t word : {4u, 0u, 1u, 7u}) // Version, templates, roots, a movie widget.
        out.WriteU32(word);
    out.WriteString("movie");
    out.WriteVect2({0.5f, 0.5f});
    out.WriteVect2({1.0f, 1.0f});
    out.WriteF32(0.0f);
    out.WriteVect2({1.0f, 1.0f});
    out.WriteU32(0);
    out.WriteBool(true);
    out.WriteString("movies/bench.bik");
    for (const std::uint32_t word : {2u, 0u, 1u, 0xFFFFFFFFu})
        out.WriteU32(word);
    out.WriteString("");
    for (const float number : {24.0f, 1.0f, 0.0f, 0.0f})
        out.WriteF32(number);
    return out.TakeBytes();
}

/// The main thread's part of a movie in a full-screen widget drawn at 60 Hz: waiting for the decode, uploading the
/// frame and drawing it. Between frames the wall clock runs on to the next tick, as the decode threads work. The time
/// is until the software rasterizer has drawn it, on threads of its own; the CPU time is the main thread's.
void MovieFrame(benchmark::State& state)
{
    const TestFiles files;
    files.Write("movies/bench.bik", MakeMovie());
    files.Write("ui/movie.dulo", FullScreenMovieLayout());
    const TestGraphics graphics(files);
    UI::cScreenManager manager({}, nullptr);
    UI::Form form(manager);
    form.LoadScreen("movie.dulo");
    manager.ActivateForm(form.GetScreenId());
    UI::MoviePlayer player;
    form.BindWidget(player, "movie");

    constexpr auto kTick = std::chrono::microseconds(16667);
    std::uint64_t skipped = 0;
    std::chrono::steady_clock::time_point next = std::chrono::steady_clock::now();
    for (auto _ : state)
    {
        if (!player.Get()->IsOpen())
            player.Get()->Open();
        FGraphics::BeginFrame();
        Gpu::Finish();
        const auto start = std::chrono::steady_clock::now();
        manager.Draw(1.0f / 60.0f, nullptr);
        Gpu::Finish();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        skipped += player.Get()->GetSkippedThisFrame();
        FGraphics::EndFrame();
        std::this_thread::sleep_until(next += kTick);
    }
    state.counters["skipped"] = double(skipped);
}

/// One frame of the same movie decoded on the picture thread, from asking to having it.
void MovieDecode(benchmark::State& state)
{
    const TestFiles files;
    files.Write("movies/bench.bik", MakeMovie());
    Video::DecodeThreads threads;
    std::string error;
    std::vector<std::vector<std::uint8_t>> planes;
    std::unique_ptr<Video::Movie> movie;
    const auto open = [&] {
        movie = Video::Movie::Open(threads, "movies/bench.bik", {false, nullptr}, error);
        const Video::sFrameLayout& layout = movie->GetFrameLayout();
        std::array<Video::FrameBuffer, Video::kFrameBufferCount> buffers{};
        planes.clear();
        for (auto& buffer : buffers)
            for (const Video::Plane plane : {Video::Plane::Luma, Video::Plane::Red, Video::Plane::Blue})
            {
                std::vector<std::uint8_t>& pixels =
                    planes.emplace_back(std::size_t(layout.Width(plane)) * std::size_t(layout.Height(plane)));
                buffer[int(plane)] = {pixels.data(), layout.Width(plane)};
            }
        movie->SetFrameBuffers(buffers);
    };
    open();
    for (auto _ : state)
    {
        if (movie->GetCurrentFrame() == movie->GetFrameCount())
        {
            state.PauseTiming();
            open();
            state.ResumeTiming();
        }
        movie->DecodeNext();
        movie->WaitForDecode(Video::Movie::kWaitUntilDone);
        movie->AddTime(1.0f);
        movie->TakeFrame();
    }
}

// Four seconds of frames, the movie twice over.
BENCHMARK(MovieFrame)->Name("movies/frame")->UseManualTime()->Iterations(240)->Unit(benchmark::kMillisecond);
BENCHMARK(MovieDecode)->Name("movies/decode")->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
