#include "platform/movie/Movie.h"

#include "platform/movie/Container.h"
#include "platform/movie/DecodeThreads.h"
#include "platform/movie/Decoders.h"
#include "platform/movie/SoundTrack.h"
#include "util/Log.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

namespace Video
{
namespace
{

/// Written by the movie compiler: the exact rate as "30/1" and the number of pictures.
constexpr const char* kRateTag = "frame_rate";
constexpr const char* kFramesTag = "frames";
constexpr double kFastestRate = 1000.0;

double ParseRate(const std::string& text)
{
    int numerator = 0;
    int denominator = 0;
    if (std::sscanf(text.c_str(), "%d/%d", &numerator, &denominator) != 2 || numerator <= 0 || denominator <= 0)
        return 0.0;
    return double(numerator) / denominator;
}

} // namespace

std::unique_ptr<Movie> Movie::Open(DecodeThreads& threads, std::string_view path, const sOpenSettings& settings,
                                   std::string& error)
{
    std::unique_ptr<Container> container = Container::Open(path, error);
    if (!container)
        return nullptr;
    std::unique_ptr<Movie> movie(new Movie(threads, std::move(container)));
    if (!movie->OpenTracks(settings, error))
        return nullptr;
    if (const std::string& leftOut = movie->container->GetSoundLeftOut(); settings.sound && !leftOut.empty())
        LogInfo(LogChannel::Game, "Movie %.*s plays silent: %s", int(path.size()), path.data(), leftOut.c_str());
    return movie;
}

Movie::Movie(DecodeThreads& threads, std::unique_ptr<Container> container)
    : threads(threads), container(std::move(container))
{
}

Movie::~Movie()
{
    WaitForDecode(kWaitUntilDone);
}

bool Movie::OpenTracks(const sOpenSettings& settings, std::string& reason)
{
    pictures = PictureDecoder::Create(*container->GetStream(Container::Track::Pictures), reason);
    if (!pictures)
        return false;
    layout = pictures->GetLayout();
    ReadTiming();
    if (!(rate > 0.0 && rate <= kFastestRate))
    {
        reason = "Its pictures have no rate";
        return false;
    }

    const AVStream* soundStream = container->GetStream(Container::Track::Sound);
    std::string soundError;
    if (settings.sound && settings.device && soundStream)
        sound = SoundDecoder::Create(*soundStream, soundError);
    if (sound)
        track = SoundTrack::Create(*settings.device, sound->GetChannels(), sound->GetRate());
    if (!track)
    {
        sound.reset();
        container->DropTrack(Container::Track::Sound);
    }
    return true;
}

void Movie::ReadTiming()
{
    const double tagged = ParseRate(container->GetTag(kRateTag));
    rate = tagged > 0.0 ? tagged : container->GetFrameRate();
    const std::string frames = container->GetTag(kFramesTag);
    const double counted = frames.empty() ? container->GetDuration() * rate : std::atof(frames.c_str());
    frameCount = std::isfinite(counted) ? int(std::clamp(std::lround(counted), 0L, long(INT32_MAX))) : 0;
}

void Movie::SetFrameBuffers(std::span<const FrameBuffer, kFrameBufferCount> given)
{
    std::ranges::copy(given, buffers.begin());
}

void Movie::AddTime(float seconds)
{
    if (!paused)
        clock += seconds;
}

bool Movie::IsNextFrameDue() const
{
    return current < frameCount && clock >= current / rate;
}

bool Movie::ShouldSkip() const
{
    return decoded != 0 && decoded < frameCount && clock >= decoded / rate;
}

void Movie::DecodeNext()
{
    if (decoding || decoded != 0 || wanted > frameCount)
        return;
    decoding = true;
    pendingJobs = sound ? 2 : 1;
    threads.Post(DecodeThreads::Lane::Pictures,
                 [this, number = wanted, target = buffers[decodeBuffer]] { DecodePicture(number, target); });
    if (sound)
        threads.Post(DecodeThreads::Lane::Sound, [this, until = wanted / rate] { DecodeSound(until); });
}

void Movie::DecodePicture(int number, FrameBuffer target)
{
    std::string reason;
    const bool decodedOk = pictures->Decode(*container, number, rate, target, reason);
    const std::scoped_lock lock(mutex);
    pictureFailed = !decodedOk;
    decodeError = std::move(reason);
    --pendingJobs;
    finished.notify_all();
}

void Movie::DecodeSound(double until)
{
    std::vector<std::int16_t> more;
    sound->DecodeUntil(*container, until, more);
    const std::scoped_lock lock(mutex);
    samples.insert(samples.end(), more.begin(), more.end());
    --pendingJobs;
    finished.notify_all();
}

bool Movie::WaitForDecode(int limit)
{
    if (!decoding)
        return true;
    {
        std::unique_lock lock(mutex);
        const auto done = [&] { return pendingJobs == 0; };
        if (limit < 0)
            finished.wait(lock, done);
        else if (!finished.wait_for(lock, std::chrono::microseconds(limit), done))
            return false;
    }
    FinishDecode();
    return true;
}

void Movie::FinishDecode()
{
    decoding = false;
    if (pictureFailed)
    {
        error = decodeError;
        frameCount = current;
    }
    else
        decoded = wanted++;
    if (track)
        track->Add(samples);
    samples.clear();
}

void Movie::SkipFrame()
{
    decoded = 0;
    DecodeNext();
    WaitForDecode(kWaitUntilDone);
}

bool Movie::TakeFrame()
{
    if (decoded == 0)
        return false;
    current = std::exchange(decoded, 0);
    decodeBuffer ^= 1;
    dirty.assign(1, {0, 0, layout.lumaWidth, layout.lumaHeight});
    return true;
}

void Movie::Goto(int frame)
{
    WaitForDecode(kWaitUntilDone);
    const int target = std::clamp(frame, 1, std::max(frameCount, 1));
    const double start = (target - 1) / rate;
    container->Seek(start);
    pictures->Flush();
    if (sound)
    {
        sound->Restart(start);
        track->Clear();
    }
    decoded = 0;
    wanted = target;
    current = target - 1;
    clock = start;
}

void Movie::SetPaused(bool pause)
{
    paused = pause;
    if (track)
        track->SetPaused(pause);
}

void Movie::SetVolume(int level)
{
    volume = std::clamp(level, 0, kFullVolume);
    if (track)
        track->SetGain(float(volume) / kFullVolume);
}

} // namespace Video
