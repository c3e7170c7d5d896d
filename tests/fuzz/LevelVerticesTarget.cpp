#include "FuzzTarget.h"

#include "sim/core/LevelVertices.h"
#include "util/BinaryReader.h"

#include <cstdlib>

const char* const Fuzz::kContentFiles = R"(vertex_buffers$)";

void Fuzz::SetUp() {}

std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    return {};
}

void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    BinaryReader reader(bytes);
    Sim::sLevelVertices vertices;
    if (!vertices.Read(reader))
        return;
    for (const auto& [key, range] : vertices.ranges)
        for (const Sim::sVertexRun& run : {range.prepass, range.main})
            if (run.first + run.count > vertices.vertices.size())
                std::abort();
}
