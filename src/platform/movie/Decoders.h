#pragma once

#include "platform/movie/Container.h"
#include "platform/movie/Frames.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct AVCodecContext;
struct AVFrame;
struct AVStream;
struct SwrContext;

namespace Video
{

/// The libraries' decoder of one track, run on one thread at a time and without threads of its own.
class TrackDecoder
{
public:
    TrackDecoder(const TrackDecoder&) = delete;
    TrackDecoder& operator=(const TrackDecoder&) = delete;
    ~TrackDecoder();

    /// After a seek.
    void Flush();

protected:
    TrackDecoder() = default;
    /// False, with the reason in `error`.
    bool Open(const AVStream& stream, std::string& error);
    /// The next decoded frame into `frame`; false at the end of the track or on damage.
    bool Receive(Container& container, Container::Track track);

    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    double timeBase = 0.0;

private:
    bool flushed = false;
};

/// Turns picture packets into planes.
class PictureDecoder final : public TrackDecoder
{
public:
    /// Null, with the reason in `error`, for pictures that are not 4:2:0 or have no size.
    static std::unique_ptr<PictureDecoder> Create(const AVStream& stream, std::string& error);

    const sFrameLayout& GetLayout() const { return layout; }

    /// Frames are counted from 1 at `rate` a second. Passes over those before `number`, and copies that one into
    /// `out`. False, with the reason in `error`, at the end of the track or for a damaged picture.
    bool Decode(Container& container, int number, double rate, const FrameBuffer& out, std::string& error);

private:
    bool Copy(const FrameBuffer& out, std::string& error) const;

    sFrameLayout layout;
};

/// Turns sound packets into 16-bit samples, at most two channels at the track's own rate.
class SoundDecoder final : public TrackDecoder
{
public:
    static std::unique_ptr<SoundDecoder> Create(const AVStream& stream, std::string& error);
    ~SoundDecoder();

    int GetChannels() const { return channels; }
    int GetRate() const { return rate; }

    /// Appends what lies before `seconds` and has not been given yet; at the end of the track, nothing more.
    void DecodeUntil(Container& container, double seconds, std::vector<std::int16_t>& out);
    /// After a seek: samples before `seconds` are dropped.
    void Restart(double seconds);

private:
    void Convert(std::vector<std::int16_t>& out);

    SwrContext* resampler = nullptr;
    int channels = 0;
    int rate = 0;
    double decodedUntil = 0.0;
    double dropBefore = 0.0;
    bool ended = false;
};

} // namespace Video
