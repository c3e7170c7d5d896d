#include "platform/movie/Decoders.h"

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Video
{
namespace
{

/// Larger pictures are taken for damage.
constexpr int kLargestSide = 4096;

double StartOf(const AVFrame& frame, double timeBase)
{
    return frame.best_effort_timestamp == AV_NOPTS_VALUE ? 0.0 : double(frame.best_effort_timestamp) * timeBase;
}

} // namespace

TrackDecoder::~TrackDecoder()
{
    av_frame_free(&frame);
    avcodec_free_context(&codec);
}

bool TrackDecoder::Open(const AVStream& stream, std::string& error)
{
    const AVCodec* kind = avcodec_find_decoder(stream.codecpar->codec_id);
    codec = kind ? avcodec_alloc_context3(kind) : nullptr;
    frame = av_frame_alloc();
    if (!codec || !frame)
    {
        error = "There is no decoder for its tracks";
        return false;
    }
    codec->thread_count = 1;
    timeBase = av_q2d(stream.time_base);
    int result = avcodec_parameters_to_context(codec, stream.codecpar);
    if (result >= 0)
        result = avcodec_open2(codec, kind, nullptr);
    if (result < 0)
        error = DescribeError(result);
    return result >= 0;
}

void TrackDecoder::Flush()
{
    avcodec_flush_buffers(codec);
    flushed = false;
}

bool TrackDecoder::Receive(Container& container, Container::Track track)
{
    for (;;)
    {
        const int received = avcodec_receive_frame(codec, frame);
        if (received >= 0)
            return true;
        if (received != AVERROR(EAGAIN) || flushed)
            return false;
        const Packet packet = container.Take(track);
        flushed = !packet;
        const int sent = avcodec_send_packet(codec, packet.get());
        if (sent < 0 && sent != AVERROR(EAGAIN))
            return false;
    }
}

std::unique_ptr<PictureDecoder> PictureDecoder::Create(const AVStream& stream, std::string& error)
{
    const AVCodecParameters& parameters = *stream.codecpar;
    const auto format = AVPixelFormat(parameters.format);
    if (parameters.width < 1 || parameters.height < 1 || std::max(parameters.width, parameters.height) > kLargestSide)
    {
        error = "Its pictures have no size";
        return nullptr;
    }
    if (format != AV_PIX_FMT_YUV420P && format != AV_PIX_FMT_YUVA420P)
    {
        error = "Its pictures are not 4:2:0";
        return nullptr;
    }
    std::unique_ptr<PictureDecoder> decoder(new PictureDecoder);
    if (!decoder->Open(stream, error))
        return nullptr;
    sFrameLayout& layout = decoder->layout;
    layout.lumaWidth = parameters.width;
    layout.lumaHeight = parameters.height;
    layout.chromaWidth = (parameters.width + 1) / 2;
    layout.chromaHeight = (parameters.height + 1) / 2;
    layout.hasAlpha = format == AV_PIX_FMT_YUVA420P;
    return decoder;
}

bool PictureDecoder::Decode(Container& container, int number, double rate, const FrameBuffer& out, std::string& error)
{
    while (Receive(container, Container::Track::Pictures))
    {
        const int decoded = int(std::lround(StartOf(*frame, timeBase) * rate)) + 1;
        if (decoded >= number || frame->best_effort_timestamp == AV_NOPTS_VALUE)
            return Copy(out, error);
    }
    error = "Its pictures end early, or are damaged";
    return false;
}

bool PictureDecoder::Copy(const FrameBuffer& out, std::string& error) const
{
    const auto format = AVPixelFormat(frame->format);
    const bool fits = frame->width == layout.lumaWidth && frame->height == layout.lumaHeight &&
                      format == (layout.hasAlpha ? AV_PIX_FMT_YUVA420P : AV_PIX_FMT_YUV420P);
    if (!fits)
    {
        error = "A picture has another size or kind";
        return false;
    }
    // The libraries keep the planes in the order brightness, blue, red, alpha.
    constexpr Plane kOrder[] = {Plane::Luma, Plane::Blue, Plane::Red, Plane::Alpha};
    for (int source = 0; source < kPlaneCount; ++source)
    {
        const Plane plane = kOrder[source];
        const sPlaneBuffer& target = out[int(plane)];
        if (!layout.Has(plane) || !target.pixels)
            continue;
        for (int row = 0; row < layout.Height(plane); ++row)
            std::memcpy(target.pixels + std::ptrdiff_t(row) * target.pitch,
                        frame->data[source] + std::ptrdiff_t(row) * frame->linesize[source],
                        std::size_t(layout.Width(plane)));
    }
    return true;
}

std::unique_ptr<SoundDecoder> SoundDecoder::Create(const AVStream& stream, std::string& error)
{
    std::unique_ptr<SoundDecoder> decoder(new SoundDecoder);
    if (!decoder->Open(stream, error))
        return nullptr;
    AVCodecContext& codec = *decoder->codec;
    decoder->rate = codec.sample_rate;
    decoder->channels = std::min(codec.ch_layout.nb_channels, 2);
    AVChannelLayout output;
    av_channel_layout_default(&output, decoder->channels);
    const bool made = decoder->rate > 0 && decoder->channels > 0 &&
                      swr_alloc_set_opts2(&decoder->resampler, &output, AV_SAMPLE_FMT_S16, codec.sample_rate,
                                          &codec.ch_layout, codec.sample_fmt, codec.sample_rate, 0, nullptr) >= 0 &&
                      swr_init(decoder->resampler) >= 0;
    if (!made)
    {
        error = "Its sound cannot be converted";
        return nullptr;
    }
    return decoder;
}

SoundDecoder::~SoundDecoder()
{
    swr_free(&resampler);
}

void SoundDecoder::DecodeUntil(Container& container, double seconds, std::vector<std::int16_t>& out)
{
    while (!ended && decodedUntil < seconds)
    {
        ended = !Receive(container, Container::Track::Sound);
        if (!ended)
            Convert(out);
    }
}

void SoundDecoder::Restart(double seconds)
{
    Flush();
    swr_init(resampler);
    decodedUntil = seconds;
    dropBefore = seconds;
    ended = false;
}

void SoundDecoder::Convert(std::vector<std::int16_t>& out)
{
    const double start = StartOf(*frame, timeBase);
    decodedUntil = std::max(decodedUntil, start + double(frame->nb_samples) / rate);
    const int dropped = std::clamp(int(std::lround((dropBefore - start) * rate)), 0, frame->nb_samples);
    const std::size_t before = out.size();
    out.resize(before + std::size_t(frame->nb_samples) * std::size_t(channels));
    std::uint8_t* target = reinterpret_cast<std::uint8_t*>(out.data() + before);
    const int converted = swr_convert(resampler, &target, frame->nb_samples,
                                      const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
    const int kept = std::max(converted - dropped, 0);
    if (kept > 0 && dropped > 0)
        std::memmove(target, target + std::ptrdiff_t(dropped) * channels * 2, std::size_t(kept) * channels * 2);
    out.resize(before + std::size_t(kept) * std::size_t(channels));
}

} // namespace Video
