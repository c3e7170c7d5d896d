#pragma once

#include "platform/gpu/Pipeline.h"
#include "platform/movie/Frames.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Audio
{
class Device;
}

namespace Video
{

class Container;
class DecodeThreads;
class PictureDecoder;
class SoundDecoder;
class SoundTrack;

struct sOpenSettings
{
    bool sound = true;
    Audio::Device* device = nullptr; ///< Without one there is no sound.
};

/// One open movie file. Its clock is what `AddTime` has given it; frame n is due at (n - 1) / rate. Pictures decode
/// on the picture thread into the caller's two frame buffers in turn, the sound up to the end of each picture on the
/// sound thread. Everything but decoding is on the main thread, which must not touch the buffer being decoded until
/// `WaitForDecode` says it is done.
class Movie
{
public:
    static constexpr int kWaitUntilDone = -1;

    /// A Matroska file of the virtual file system. Null, with the reason in `error`.
    static std::unique_ptr<Movie> Open(DecodeThreads& threads, std::string_view path, const sOpenSettings& settings,
                                       std::string& error);
    /// Waits for the decode under way.
    ~Movie();
    Movie(const Movie&) = delete;
    Movie& operator=(const Movie&) = delete;

    int GetWidth() const { return layout.lumaWidth; }
    int GetHeight() const { return layout.lumaHeight; }
    int GetFrameCount() const { return frameCount; }
    double GetFrameRate() const { return rate; }
    const sFrameLayout& GetFrameLayout() const { return layout; }

    /// Before the first decode. The planes must stay until the movie is closed or given others.
    void SetFrameBuffers(std::span<const FrameBuffer, kFrameBufferCount> buffers);
    /// The buffer that holds the frame decoded last.
    int GetDecodedBuffer() const { return decodeBuffer; }

    /// Nothing passes while paused.
    void AddTime(float seconds);
    bool IsNextFrameDue() const;
    /// The decoded frame may be passed over, since the one after it is due too.
    bool ShouldSkip() const;

    /// Starts decoding the next frame, if there is one.
    void DecodeNext();
    /// In microseconds. True once the decode has finished; its sound is then on its way to the speakers.
    bool WaitForDecode(int limit);
    /// Passes over the decoded frame, and decodes the next before it returns.
    void SkipFrame();
    /// The decoded frame becomes the current one. False, with the reason in `GetError`, when it could not be decoded:
    /// the movie then ends at the current frame.
    bool TakeFrame();
    /// What changed in the frame taken last, in luma pixels.
    std::span<const Gpu::sRect> GetDirtyRects() const { return dirty; }
    /// The number of the frame taken last, from 1; 0 before the first.
    int GetCurrentFrame() const { return current; }
    /// Decoding starts over at that frame, which is then due.
    void Goto(int frame);
    const std::string& GetError() const { return error; }

    static constexpr int kFullVolume = 32767;

    void SetPaused(bool paused);
    /// From 0, silent, to `kFullVolume`.
    void SetVolume(int level);
    int GetVolume() const { return volume; }
    bool HasSound() const { return track != nullptr; }

private:
    Movie(DecodeThreads& threads, std::unique_ptr<Container> container);
    bool OpenTracks(const sOpenSettings& settings, std::string& reason);
    void ReadTiming();
    void DecodePicture(int number, FrameBuffer target);
    void DecodeSound(double until);
    void FinishDecode();

    DecodeThreads& threads;
    std::unique_ptr<Container> container;
    std::unique_ptr<PictureDecoder> pictures;
    std::unique_ptr<SoundDecoder> sound;
    std::unique_ptr<SoundTrack> track;
    sFrameLayout layout;
    double rate = 30.0;
    int frameCount = 0;
    std::array<FrameBuffer, kFrameBufferCount> buffers{};

    double clock = 0.0;
    bool paused = false;
    int volume = kFullVolume;
    int current = 0;
    int wanted = 1; ///< The next frame to decode, or the one under way.
    bool decoding = false;
    int decoded = 0;      ///< The frame in the decoded buffer; 0 for none.
    int decodeBuffer = 0; ///< Where the frame under way or decoded last goes.
    std::vector<Gpu::sRect> dirty;
    std::string error;

    // Shared with the decode threads, under the mutex.
    std::mutex mutex;
    std::condition_variable finished;
    int pendingJobs = 0;
    bool pictureFailed = false;
    std::string decodeError;
    std::vector<std::int16_t> samples;
};

} // namespace Video
