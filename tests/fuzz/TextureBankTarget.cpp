#include "FuzzTarget.h"

#include "resources/TextureBankManager.h"
#include "resources/TextureManager.h"
#include "support/TestFiles.h"
#include "util/BinaryReader.h"

namespace
{

/// The managers that a bank loads its textures through.
struct sManagers
{
    TestFiles files;
    Rendering::TextureManager textures;
    Rendering::TextureBankManager banks;
};

sManagers* managers = nullptr;

} // namespace

const char* const Fuzz::kContentFiles = R"(\.tex\.bank$)";

void Fuzz::SetUp()
{
    managers = &KeepUntilExit<sManagers>();
}

std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    return {};
}

void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    BinaryReader reader(bytes);
    Rendering::TextureBankManager::LoadFromReader(reader, "art/");
}
