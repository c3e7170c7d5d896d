#include "FuzzTarget.h"
#include "HostFiles.h"

#include "sound/FenkSound.h"
#include "support/SoundProject.h"
#include "util/FileSystem.h"

namespace
{

/// The package that the project is loaded for.
constexpr std::uint32_t kOwner = 1;

/// The installation, and the sound system over no device, which still reads every table.
struct sSound
{
    TestFiles files;
    FenkSound sound{Audio::Output::Null};
};

sSound* sound = nullptr;

} // namespace

const char* const Fuzz::kContentFiles = R"(\.fev$|^sound/(mixer|speech)\.lua$)";

void Fuzz::SetUp()
{
    sound = &KeepUntilExit<sSound>();
}

/// The sound tests' project, mixes and speech categories.
std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    WriteSoundProject(sound->files);
    std::vector<Bytes> seeds;
    for (const char* path : {"sound/tovak.fev", "sound/mixer.lua", "sound/speech.lua"})
    {
        const Util::FileData file = Util::LoadFile(path);
        seeds.emplace_back(file.Bytes().begin(), file.Bytes().end());
    }
    return seeds;
}

/// The input stands in for a package's sound project, and for the mixes and the speech categories, as a package loads.
void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    WriteAtEach(sound->files, bytes, {"sound/fuzz.fev", "sound/mixer.lua", "sound/speech.lua"});
    sound->sound.LoadProject("fuzz.fev", kOwner);
    sound->sound.LoadDefinitions();
    sound->sound.PushMix("normal");
    sound->sound.UnloadProject(kOwner);
}
