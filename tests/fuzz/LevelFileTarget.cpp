#include "FuzzTarget.h"

#include "sim/core/LevelFile.h"
#include "util/BinaryReader.h"

const char* const Fuzz::kContentFiles = R"(\.slev$)";

void Fuzz::SetUp() {}

std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    return {};
}

void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    BinaryReader reader(bytes);
    Sim::sLevelFile().Read(reader);
}
