#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The names, kinds and byte offsets of what a `cSerializer` wrote, so that its bytes can be shown as text.
class cDumpTree
{
public:
    enum class Kind : std::uint8_t
    {
        Group,
        Bool,
        U8,
        U16,
        U32,
        I32,
        U64,
        F32,
        Hash,
        Vector,
        String
    };

    bool IsEmpty() const { return nodes.empty(); }
    void Clear();

    /// Everything added until the matching `Close` lies inside this node.
    void Open(std::string_view name, Kind kind, std::size_t offset);
    void Close() { --depth; }

    /// One indented line a node. The values come from `data`, which need not be the bytes the tree was made with.
    std::string ToText(std::span<const std::uint8_t> data) const;

private:
    struct sNode
    {
        std::string name;
        Kind kind;
        std::size_t offset;
        std::size_t depth;
    };

    std::vector<sNode> nodes; ///< In the order of writing, so parents precede their children.
    std::size_t depth = 0;
};
