#include "FuzzTarget.h"

#include "util/BinaryReader.h"
#include "util/StringTable.h"

const char* const Fuzz::kContentFiles = R"(\.strings$)";

void Fuzz::SetUp() {}

std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    return {};
}

void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    BinaryReader reader(bytes);
    Localizer::StringTable table;
    Localizer::ReadStringTable(reader, table);
}
