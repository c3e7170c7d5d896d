#include "FuzzTarget.h"

#include "sim/core/LevelScenery.h"
#include "util/BinaryReader.h"

const char* const Fuzz::kContentFiles = R"(\.vlev$)";

void Fuzz::SetUp() {}

std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    return {};
}

void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    BinaryReader reader(bytes);
    Sim::sLevelScenery().Read(reader);
}
