#include "util/DumpTree.h"

#include "util/BinaryReader.h"
#include "util/StringUtil.h"

namespace
{
/// Nine digits tell any two floats apart.
std::string ReadFloatText(BinaryReader& reader)
{
    return Util::Format("%.9g", static_cast<double>(reader.ReadF32()));
}

std::string ReadValueText(cDumpTree::Kind kind, BinaryReader& reader)
{
    using enum cDumpTree::Kind;
    switch (kind)
    {
    case Bool:
        return reader.ReadBool() ? "true" : "false";
    case U8:
        return std::to_string(reader.ReadU8());
    case U16:
        return std::to_string(reader.ReadU16());
    case U32:
        return std::to_string(reader.ReadU32());
    case I32:
        return std::to_string(reader.ReadI32());
    case U64:
        return std::to_string(reader.ReadU64());
    case F32:
        return ReadFloatText(reader);
    case Hash:
        return Util::Format("0x%08X", reader.ReadU32());
    case String:
        return '"' + reader.ReadString() + '"';
    case Vector: {
        const std::string x = ReadFloatText(reader);
        return x + ", " + ReadFloatText(reader);
    }
    case Group:
        break;
    }
    return {};
}
} // namespace

void cDumpTree::Clear()
{
    nodes.clear();
    depth = 0;
}

void cDumpTree::Open(std::string_view name, Kind kind, std::size_t offset)
{
    nodes.push_back({std::string(name), kind, offset, depth++});
}

std::string cDumpTree::ToText(std::span<const std::uint8_t> data) const
{
    std::string text;
    for (const sNode& node : nodes)
    {
        text.append(2 * node.depth, ' ').append(node.name);
        if (node.kind != Kind::Group)
        {
            BinaryReader reader(data);
            reader.Seek(node.offset);
            const std::string value = ReadValueText(node.kind, reader);
            text.append(" = ").append(reader.Ok() ? value : "?");
        }
        text += '\n';
    }
    return text;
}
