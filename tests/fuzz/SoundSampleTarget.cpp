#include "FuzzTarget.h"

#include "contentbuild/sound/Synthesiser.h"
#include "platform/audio/Decoder.h"
#include "platform/audio/Loader.h"
#include "platform/audio/Project.h"
#include "support/TestFiles.h"

#include <array>
#include <cmath>
#include <numbers>

namespace
{

constexpr const char* kSamplePath = "sound/fuzz/sample.wav";
/// As much as a streamed voice decodes at a time.
constexpr std::size_t kStreamSamples = 0x2000;
constexpr int kStreamLoops = 2;

/// The sound layer's open files and its loading threads.
struct sSoundFiles
{
    TestFiles files;
    Audio::FileTable table;
    Audio::Loader loader{table};
};

sSoundFiles* sound = nullptr;

/// Read through as a looping stream reads it: to the end, back to the start, and on.
void Stream()
{
    Audio::Decoder decoder;
    if (decoder.Open(sound->table, kSamplePath) != Audio::Result::Ok)
        return;
    std::array<std::int16_t, kStreamSamples> samples;
    for (int loop = 0; loop < kStreamLoops && (loop == 0 || decoder.Rewind()); ++loop)
        while (decoder.Read(samples) == samples.size())
        {
        }
}

} // namespace

const char* const Fuzz::kContentFiles = R"(\.wav$)";

void Fuzz::SetUp()
{
    sound = &KeepUntilExit<sSoundFiles>();
}

/// A short tone, and silence of one sample, as the sound compiler writes them.
std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    std::vector<float> tone(480);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.5f * float(std::sin(2.0 * std::numbers::pi * double(i) / 48.0));
    return {ContentBuild::EncodeWave(tone), ContentBuild::EncodeWave(std::array{0.0f})};
}

/// Decoded whole on the loader's threads, as a sound is that is not streamed, then streamed.
void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    sound->files.Write(kSamplePath, bytes);
    Audio::sEventDefinition definition;
    definition.file = kSamplePath;
    sound->loader.Decode(definition).get();
    Stream();
    sound->table.CloseIdleFiles();
}
