#include "FuzzTarget.h"

#include "sim/perception/SoundMesh.h"
#include "util/BinaryReader.h"

const char* const Fuzz::kContentFiles = R"(\.smsh$)";

void Fuzz::SetUp() {}

std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    return {};
}

void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    BinaryReader reader(bytes);
    AI::cSoundMesh().Read(reader);
}
