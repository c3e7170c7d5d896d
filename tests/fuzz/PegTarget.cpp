#include "CompiledSeeds.h"

#include "contentbuild/effects/PEGCompiler.h"
#include "fx/peg/PEGEffectDefinition.h"
#include "resources/TextureBankManager.h"
#include "resources/TextureManager.h"
#include "support/TestFiles.h"
#include "util/BinaryReader.h"

namespace
{

/// What the effect's textures are looked up in.
struct sTextureManagers
{
    TestFiles files;
    Rendering::TextureManager textures;
    Rendering::TextureBankManager banks;
};

constexpr std::string_view kEffect = R"(
    time_value = "health"
    overlay{ bank = "veils", image = "haze", blend = "add", colour = { "#000000", "#ffffff" } }
    proximity{ blur = { 0, 1 } })";

sTextureManagers* managers = nullptr;

} // namespace

const char* const Fuzz::kContentFiles = "";

void Fuzz::SetUp()
{
    managers = &KeepUntilExit<sTextureManagers>();
}

std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    return CompiledSeeds(managers->files, "peg/all.peg.lua", ".peg.lua", kEffect, ContentBuild::CompilePEG, "peg/");
}

void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    BinaryReader reader(bytes);
    PEGEffectDefinition("fuzz").Load(reader);
}
