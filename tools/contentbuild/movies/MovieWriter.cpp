#include "contentbuild/movies/MovieWriter.h"

#include "contentbuild/core/ContentError.h"

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace ContentBuild
{
namespace
{

/// The tags that the player reads the exact rate and the number of pictures from.
constexpr const char* kRateTag = "frame_rate";
constexpr const char* kFramesTag = "frames";

void Check(int result, const char* what)
{
    if (result < 0)
    {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(result, text, sizeof(text));
        throw cContentError(std::string("cannot write the movie: ") + what + ": " + text);
    }
}

/// A seekable file in memory, so that the muxer can go back and fill in the sizes and the index.
class cMemoryFile
{
public:
    cMemoryFile()
    {
        constexpr int kBufferSize = 0x10000;
        auto* buffer = static_cast<std::uint8_t*>(av_malloc(kBufferSize));
        io = avio_alloc_context(buffer, kBufferSize, 1, this, nullptr, Write, Seek);
    }
    ~cMemoryFile()
    {
        if (io)
            av_freep(&io->buffer);
        avio_context_free(&io);
    }
    cMemoryFile(const cMemoryFile&) = delete;
    cMemoryFile& operator=(const cMemoryFile&) = delete;

    AVIOContext* io = nullptr;
    std::vector<std::uint8_t> bytes;

private:
    static int Write(void* opaque, std::uint8_t* data, int size)
    {
        auto& file = *static_cast<cMemoryFile*>(opaque);
        const std::size_t end = file.position + std::size_t(size);
        file.bytes.resize(std::max(file.bytes.size(), end));
        std::memcpy(file.bytes.data() + file.position, data, std::size_t(size));
        file.position = end;
        return size;
    }
    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence)
    {
        auto& file = *static_cast<cMemoryFile*>(opaque);
        if (whence == AVSEEK_SIZE)
            return std::int64_t(file.bytes.size());
        const std::int64_t base = (whence & 3) == SEEK_CUR   ? std::int64_t(file.position)
                                  : (whence & 3) == SEEK_END ? std::int64_t(file.bytes.size())
                                                             : 0;
        if (base + offset < 0)
            return -1;
        file.position = std::size_t(base + offset);
        return base + offset;
    }

    std::size_t position = 0;
};

struct sCodecDeleter
{
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVFormatContext* format) const { avformat_free_context(format); }
};
template <class T>
using Owned = std::unique_ptr<T, sCodecDeleter>;

/// One encoder and the track it writes to.
struct sTrack
{
    Owned<AVCodecContext> codec;
    AVStream* stream = nullptr;
};

sTrack AddTrack(AVFormatContext& format, AVCodecID id, const auto& configure)
{
    const AVCodec* kind = avcodec_find_encoder(id);
    if (!kind)
        throw cContentError("cannot write the movie: the libraries have no encoder for it");
    sTrack track{Owned<AVCodecContext>(avcodec_alloc_context3(kind)), avformat_new_stream(&format, nullptr)};
    configure(*track.codec);
    track.codec->thread_count = 1;
    if (format.oformat->flags & AVFMT_GLOBALHEADER)
        track.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(track.codec.get(), kind, nullptr), "open the encoder");
    Check(avcodec_parameters_from_context(track.stream->codecpar, track.codec.get()), "describe the track");
    track.stream->time_base = track.codec->time_base;
    return track;
}

/// Sends a frame, or the end for null, and writes every packet that comes out.
void Encode(AVFormatContext& format, const sTrack& track, const AVFrame* frame)
{
    Check(avcodec_send_frame(track.codec.get(), frame), "encode");
    const Owned<AVPacket> packet(av_packet_alloc());
    while (avcodec_receive_packet(track.codec.get(), packet.get()) >= 0)
    {
        av_packet_rescale_ts(packet.get(), track.codec->time_base, track.stream->time_base);
        packet->stream_index = track.stream->index;
        Check(av_interleaved_write_frame(&format, packet.get()), "store a packet");
    }
}

Owned<AVFrame> MakePictureFrame(const sMovieFormat& format, const sMoviePicture& picture, std::int64_t index)
{
    Owned<AVFrame> frame(av_frame_alloc());
    frame->format = format.alpha ? AV_PIX_FMT_YUVA420P : AV_PIX_FMT_YUV420P;
    frame->width = format.width;
    frame->height = format.height;
    frame->pts = index;
    Check(av_frame_get_buffer(frame.get(), 0), "make a picture");
    const int chromaWidth = (format.width + 1) / 2;
    const int chromaHeight = (format.height + 1) / 2;
    const auto copy = [&](int plane, const std::vector<std::uint8_t>& from, int width, int height) {
        if (from.size() != std::size_t(width) * height)
            throw cContentError("cannot write the movie: a picture's plane has the wrong size");
        for (int row = 0; row < height; ++row)
            std::memcpy(frame->data[plane] + std::ptrdiff_t(row) * frame->linesize[plane], &from[row * width],
                        std::size_t(width));
    };
    copy(0, picture.luma, format.width, format.height);
    copy(1, picture.blue, chromaWidth, chromaHeight);
    copy(2, picture.red, chromaWidth, chromaHeight);
    if (format.alpha)
        copy(3, picture.alpha, format.width, format.height);
    return frame;
}

/// Sends the sound that lies before `seconds` and has not been sent yet.
class cSoundFeed
{
public:
    cSoundFeed(const sMovieFormat& format, std::span<const float> sound) : format(format), sound(sound) {}

    std::size_t Frames() const { return sound.size() / std::size_t(format.soundChannels); }
    std::size_t FramesBefore(double seconds) const
    {
        return std::min(Frames(), std::size_t(std::llround(seconds * format.soundRate)));
    }

    void SendUntil(AVFormatContext& muxer, const sTrack& track, std::size_t until)
    {
        const std::size_t total = Frames();
        const auto chunk = std::size_t(std::max(track.codec->frame_size, 1));
        while (sent < until && (until - sent >= chunk || until == total))
            Send(muxer, track, std::min(chunk, total - sent));
    }

private:
    void Send(AVFormatContext& muxer, const sTrack& track, std::size_t count)
    {
        Owned<AVFrame> frame(av_frame_alloc());
        frame->format = AV_SAMPLE_FMT_S16;
        frame->nb_samples = int(count);
        frame->sample_rate = format.soundRate;
        av_channel_layout_default(&frame->ch_layout, format.soundChannels);
        frame->pts = std::int64_t(sent);
        Check(av_frame_get_buffer(frame.get(), 0), "make sound");
        auto* samples = reinterpret_cast<std::int16_t*>(frame->data[0]);
        const auto channels = std::size_t(format.soundChannels);
        for (std::size_t i = 0; i < count * channels; ++i)
            samples[i] = std::int16_t(std::lround(std::clamp(sound[sent * channels + i], -1.0f, 1.0f) * 32767.0f));
        sent += count;
        Encode(muxer, track, frame.get());
    }

    const sMovieFormat& format;
    std::span<const float> sound;
    std::size_t sent = 0;
};

void CheckFormat(const sMovieFormat& format, std::size_t soundSamples)
{
    const bool hasSize = format.width > 0 && format.height > 0;
    const bool hasRate = format.rateNumerator > 0 && format.rateDenominator > 0;
    const bool hasSound = format.soundRate == 0 || (format.soundChannels >= 1 && format.soundChannels <= 2 &&
                                                    soundSamples % std::size_t(format.soundChannels) == 0);
    if (!hasSize || !hasRate || !hasSound)
        throw cContentError("cannot write the movie: it needs a size, a rate and whole sound frames");
}

} // namespace

std::vector<std::uint8_t> WriteMovie(const sMovieFormat& format, std::span<const sMoviePicture> pictures,
                                     std::span<const float> sound)
{
    CheckFormat(format, sound.size());
    cMemoryFile file;
    AVFormatContext* made = nullptr;
    Check(avformat_alloc_output_context2(&made, nullptr, "matroska", nullptr), "start the file");
    const Owned<AVFormatContext> muxer(made);
    muxer->pb = file.io;

    const AVRational rate{format.rateNumerator, format.rateDenominator};
    const sTrack video = AddTrack(*muxer, AV_CODEC_ID_FFV1, [&](AVCodecContext& codec) {
        codec.width = format.width;
        codec.height = format.height;
        codec.pix_fmt = format.alpha ? AV_PIX_FMT_YUVA420P : AV_PIX_FMT_YUV420P;
        codec.color_range = AVCOL_RANGE_MPEG;
        codec.colorspace = AVCOL_SPC_BT470BG;
        codec.time_base = av_inv_q(rate);
        codec.framerate = rate;
        codec.gop_size = 1;
    });
    video.stream->avg_frame_rate = rate;
    sTrack audio;
    if (format.soundRate > 0)
        audio = AddTrack(*muxer, AV_CODEC_ID_FLAC, [&](AVCodecContext& codec) {
            codec.sample_fmt = AV_SAMPLE_FMT_S16;
            codec.sample_rate = format.soundRate;
            av_channel_layout_default(&codec.ch_layout, format.soundChannels);
            codec.time_base = {1, format.soundRate};
        });

    av_dict_set(&muxer->metadata, kRateTag, (std::to_string(rate.num) + "/" + std::to_string(rate.den)).c_str(), 0);
    av_dict_set(&muxer->metadata, kFramesTag, std::to_string(pictures.size()).c_str(), 0);
    Check(avformat_write_header(muxer.get(), nullptr), "write the header");

    cSoundFeed feed(format, sound);
    for (std::size_t index = 0; index < pictures.size(); ++index)
    {
        if (audio.codec)
            feed.SendUntil(*muxer, audio, feed.FramesBefore(double(index) * rate.den / rate.num));
        Encode(*muxer, video, MakePictureFrame(format, pictures[index], std::int64_t(index)).get());
    }
    Encode(*muxer, video, nullptr);
    if (audio.codec)
    {
        feed.SendUntil(*muxer, audio, feed.Frames());
        Encode(*muxer, audio, nullptr);
    }
    Check(av_write_trailer(muxer.get()), "finish the file");
    avio_flush(file.io);
    return std::move(file.bytes);
}

} // namespace ContentBuild
