#include "FuzzTarget.h"

#include "animation/Canim.h"
#include "util/BinaryReader.h"

const char* const Fuzz::kContentFiles = R"(\.canim$)";

void Fuzz::SetUp() {}

std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    return {};
}

void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    BinaryReader reader(bytes);
    Animation::cCanim canim("fuzz");
    canim.Read(reader, "fuzz");
}
