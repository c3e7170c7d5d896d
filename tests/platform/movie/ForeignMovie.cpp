#include "ForeignMovie.h"

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace
{

constexpr int kWidth = 32;
constexpr int kHeight = 18;
constexpr int kRate = 30;
constexpr int kSoundRate = 48000;

void Require(int result, const char* step)
{
    if (result < 0)
        throw std::runtime_error(std::string("the foreign movie cannot ") + step);
}

/// One track and the encoder that fills it.
class cTrack
{
public:
    cTrack(AVFormatContext& muxer, const char* encoder, const auto& configure) : muxer(muxer)
    {
        const AVCodec* kind = avcodec_find_encoder_by_name(encoder);
        if (!kind)
            throw std::runtime_error(std::string("the libraries have no encoder ") + encoder);
        codec.reset(avcodec_alloc_context3(kind));
        configure(*codec);
        if (muxer.oformat->flags & AVFMT_GLOBALHEADER)
            codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Require(avcodec_open2(codec.get(), kind, nullptr), "open its encoder");
        stream = avformat_new_stream(&muxer, nullptr);
        Require(avcodec_parameters_from_context(stream->codecpar, codec.get()), "describe a track");
        stream->time_base = codec->time_base;
    }

    /// Null ends the track.
    void Send(const AVFrame* frame)
    {
        Require(avcodec_send_frame(codec.get(), frame), "encode");
        AVPacket* packet = av_packet_alloc();
        while (avcodec_receive_packet(codec.get(), packet) >= 0)
        {
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            Require(av_interleaved_write_frame(&muxer, packet), "store a packet");
        }
        av_packet_free(&packet);
    }

    AVCodecContext& Codec() const { return *codec; }
    AVStream* stream = nullptr;

private:
    struct sFree
    {
        void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
    };

    AVFormatContext& muxer;
    std::unique_ptr<AVCodecContext, sFree> codec;
};

AVFrame* MakePicture(int number)
{
    AVFrame* frame = av_frame_alloc();
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = kWidth;
    frame->height = kHeight;
    frame->pts = number - 1;
    Require(av_frame_get_buffer(frame, 0), "make a picture");
    std::memset(frame->data[0], 16 + number, std::size_t(frame->linesize[0]) * kHeight);
    for (int plane = 1; plane <= 2; ++plane)
        std::memset(frame->data[plane], 128, std::size_t(frame->linesize[plane]) * (kHeight / 2));
    return frame;
}

AVFrame* MakeSound(int picture)
{
    constexpr int kPerPicture = kSoundRate / kRate;
    AVFrame* frame = av_frame_alloc();
    frame->format = AV_SAMPLE_FMT_S16;
    frame->nb_samples = kPerPicture;
    frame->sample_rate = kSoundRate;
    av_channel_layout_default(&frame->ch_layout, 1);
    frame->pts = std::int64_t(picture - 1) * kPerPicture;
    Require(av_frame_get_buffer(frame, 0), "make sound");
    auto* samples = reinterpret_cast<std::int16_t*>(frame->data[0]);
    for (int i = 0; i < kPerPicture; ++i)
        samples[i] = std::int16_t(std::lround(4000.0 * std::sin(double(frame->pts + i) * 0.0576)));
    return frame;
}

} // namespace

void WriteForeignMovie(const std::filesystem::path& hostPath, const char* pictureEncoder, int frames,
                       const char* soundEncoder)
{
    std::filesystem::create_directories(hostPath.parent_path());
    AVFormatContext* muxer = nullptr;
    Require(avformat_alloc_output_context2(&muxer, nullptr, "matroska", hostPath.c_str()), "start");
    const std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> owned(muxer, avformat_free_context);

    cTrack pictures(*muxer, pictureEncoder, [](AVCodecContext& codec) {
        codec.width = kWidth;
        codec.height = kHeight;
        codec.pix_fmt = AV_PIX_FMT_YUV420P;
        codec.color_range = AVCOL_RANGE_MPEG;
        codec.time_base = {1, kRate};
        codec.framerate = {kRate, 1};
        // Studio range is not what JPEG pictures usually hold.
        codec.strict_std_compliance = FF_COMPLIANCE_UNOFFICIAL;
    });
    pictures.stream->avg_frame_rate = {kRate, 1};
    std::unique_ptr<cTrack> sound;
    if (soundEncoder)
        sound = std::make_unique<cTrack>(*muxer, soundEncoder, [](AVCodecContext& codec) {
            codec.sample_fmt = AV_SAMPLE_FMT_S16;
            codec.sample_rate = kSoundRate;
            av_channel_layout_default(&codec.ch_layout, 1);
            codec.time_base = {1, kSoundRate};
        });

    Require(avio_open(&muxer->pb, hostPath.c_str(), AVIO_FLAG_WRITE), "create its file");
    Require(avformat_write_header(muxer, nullptr), "write its header");
    for (int number = 1; number <= frames; ++number)
    {
        for (cTrack* track : {&pictures, sound.get()})
        {
            if (!track)
                continue;
            AVFrame* frame = track == &pictures ? MakePicture(number) : MakeSound(number);
            track->Send(frame);
            av_frame_free(&frame);
        }
    }
    pictures.Send(nullptr);
    if (sound)
        sound->Send(nullptr);
    Require(av_write_trailer(muxer), "finish");
    avio_closep(&muxer->pb);
}
