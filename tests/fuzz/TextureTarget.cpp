#include "FuzzTarget.h"

#include "resources/HWTexture.h"
#include "util/BinaryReader.h"

const char* const Fuzz::kContentFiles = R"(\.tex$)";

void Fuzz::SetUp() {}

std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    return {};
}

void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    BinaryReader reader(bytes);
    HWTexture::CreateFromMemory("fuzz", reader);
}
