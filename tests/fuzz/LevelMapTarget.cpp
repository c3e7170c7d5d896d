#include "FuzzTarget.h"

#include "sim/core/LevelMap.h"
#include "util/BinaryReader.h"

const char* const Fuzz::kContentFiles = R"(\.mmsh$)";

void Fuzz::SetUp() {}

std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    return {};
}

void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    BinaryReader reader(bytes);
    Sim::LevelMap().Read(reader);
}
