#include "contentbuild/sound/Synthesiser.h"

#include "contentbuild/core/SourceValue.h"
#include "util/BinaryWriter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace ContentBuild
{
namespace
{

constexpr float kLongestSeconds = 120.0f;
constexpr double kTurn = 2.0 * std::numbers::pi;

enum class Wave
{
    Sine,
    Triangle,
    Square,
    Saw,
    Noise,
};

/// A frequency that glides evenly, to the ear, over a note.
struct sGlide
{
    double At(double progress) const { return from * std::pow(to / from, progress); }

    double from;
    double to;
};

struct sNote
{
    /// Rises over the attack, holds, and dies away over the release.
    double EnvelopeAt(std::size_t index) const
    {
        const double falling = std::min(1.0, double(length - index) / double(std::max<std::size_t>(release, 1)));
        return std::min(1.0, double(index) / double(std::max<std::size_t>(attack, 1))) * falling * falling;
    }

    Wave wave;
    std::size_t start;
    std::size_t length;
    std::size_t attack;
    std::size_t release;
    sGlide pitch;
    sGlide lowPass;
    double gain;
};

std::size_t ReadFrames(const cSourceValue& seconds, std::size_t fallback)
{
    if (seconds.IsNil())
        return fallback;
    if (!(seconds.Float() >= 0.0f && seconds.Float() <= kLongestSeconds))
        seconds.Fail("must be between 0 and 120 seconds");
    return std::size_t(std::lround(seconds.Number() * kSynthesiserRate));
}

/// One frequency, or `{ from, to }`.
sGlide ReadGlide(const cSourceValue& hertz, double fallback)
{
    const sGlide glide = hertz.IsTable() ? sGlide{hertz.At(0).Number(), hertz.At(1).Number()}
                                         : sGlide{hertz.Number(fallback), hertz.Number(fallback)};
    if (!(glide.from > 0.0 && glide.to > 0.0 && std::isfinite(glide.from + glide.to)))
        hertz.Fail("must be above 0");
    return glide;
}

sNote ReadNote(const cSourceValue& note, std::size_t soundLength)
{
    constexpr std::size_t kClickGuard = kSynthesiserRate / 500;
    constexpr double kConcertA = 440.0;
    note.AllowOnly({"wave", "at", "seconds", "attack", "release", "pitch", "lowpass", "gain"});
    const std::size_t start = ReadFrames(note["at"], 0);
    const std::size_t length = ReadFrames(note["seconds"], soundLength - std::min(start, soundLength));
    return {.wave = note.Has("wave") ? Wave(note["wave"].OneOf({"sine", "triangle", "square", "saw", "noise"}))
                                     : Wave::Sine,
            .start = start,
            .length = length,
            .attack = ReadFrames(note["attack"], kClickGuard),
            .release = ReadFrames(note["release"], length),
            .pitch = ReadGlide(note["pitch"], kConcertA),
            .lowPass = ReadGlide(note["lowpass"], kSynthesiserRate),
            .gain = note["gain"].Number(0.5)};
}

/// `phase` runs from 0 to 1.
double Oscillate(Wave wave, double phase, std::minstd_rand& noise)
{
    switch (wave)
    {
    case Wave::Sine:
        return std::sin(kTurn * phase);
    case Wave::Triangle:
        return 4.0 * std::abs(phase - 0.5) - 1.0;
    case Wave::Square:
        return phase < 0.5 ? 1.0 : -1.0;
    case Wave::Saw:
        return 2.0 * phase - 1.0;
    case Wave::Noise:
        break;
    }
    return 2.0 * double(noise()) / double(std::minstd_rand::max()) - 1.0;
}

void MixNote(const sNote& note, bool loop, std::minstd_rand& noise, std::vector<float>& samples)
{
    double phase = 0.0;
    double filtered[2] = {};
    for (std::size_t index = 0; index < note.length && (loop || note.start + index < samples.size()); ++index)
    {
        const double progress = double(index) / double(note.length);
        const double openness = 1.0 - std::exp(-kTurn * note.lowPass.At(progress) / kSynthesiserRate);
        filtered[0] += (Oscillate(note.wave, phase, noise) - filtered[0]) * openness;
        filtered[1] += (filtered[0] - filtered[1]) * openness;
        samples[(note.start + index) % samples.size()] += float(filtered[1] * note.gain * note.EnvelopeAt(index));
        phase = std::fmod(phase + note.pitch.At(progress) / kSynthesiserRate, 1.0);
    }
}

} // namespace

std::vector<float> Synthesise(const cSourceValue& recipe, bool loop)
{
    std::vector<float> samples(ReadFrames(recipe["seconds"], 0));
    if (samples.empty())
        recipe["seconds"].Fail("must be above 0");
    std::minstd_rand noise;
    for (const cSourceValue& note : recipe["notes"].Items())
        MixNote(ReadNote(note, samples.size()), loop, noise, samples);
    return samples;
}

std::vector<std::uint8_t> EncodeWave(std::span<const float> samples)
{
    constexpr std::uint16_t kPlainPcm = 1;
    constexpr std::uint16_t kChannels = 1;
    constexpr std::uint16_t kSampleBytes = sizeof(std::int16_t);
    constexpr std::uint32_t kFormatBytes = 16;
    constexpr std::uint32_t kHeaderBytesAfterSize = 36;
    const auto dataBytes = std::uint32_t(samples.size() * kSampleBytes);

    BinaryWriter out;
    out.WriteMagic("RIFF");
    out.Write(kHeaderBytesAfterSize + dataBytes);
    out.WriteMagic("WAVEfmt ");
    out.Write(kFormatBytes);
    out.Write(kPlainPcm);
    out.Write(kChannels);
    out.Write(std::uint32_t(kSynthesiserRate));
    out.Write(std::uint32_t(kSynthesiserRate * kSampleBytes));
    out.Write(kSampleBytes);
    out.Write(std::uint16_t(kSampleBytes * 8));
    out.WriteMagic("data");
    out.Write(dataBytes);
    for (const float sample : samples)
        out.Write(std::int16_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX)));
    return out.TakeBytes();
}

} // namespace ContentBuild
