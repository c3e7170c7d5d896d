#include "fx/nodes/NodeFactory.h"

#include "fx/FXFormat.h"
#include "fx/nodes/FXAnimNode.h"
#include "fx/nodes/FXBeamNode.h"
#include "fx/nodes/FXBillboardNode.h"
#include "fx/nodes/FXPathTransformNode.h"
#include "fx/nodes/FXRefNode.h"
#include "fx/nodes/FXRingNode.h"
#include "fx/nodes/FXTextNode.h"
#include "fx/nodes/FXTrailNode.h"
#include "fx/nodes/TransformNodes.h"
#include "fx/particles/FXParticlesNode.h"

#include <algorithm>
#include <array>

namespace FX
{
namespace
{

using NodeTag = std::array<char, 4>;

struct sNodeKind
{
    std::string_view tag;
    std::unique_ptr<FXNode> (*make)();
};

template <class Node>
std::unique_ptr<FXNode> Make()
{
    return std::make_unique<Node>();
}

constexpr sNodeKind kNodeKinds[] = {
    {"ROOT", Make<FXRootNode>},
    {"XREF", Make<FXRefNode>},
    {"TRAN", Make<FXTransformNode>},
    {"TRN2", Make<FXTransform2DNode>},
    {"CIRC", Make<FXCircularMovementNode>},
    {"TARG", Make<FXTargetTransformNode>},
    {"PATH", Make<FXPathTransformNode>},
    {"BILL", Make<FXBillboardNode>},
    {"RING", Make<FXRingNode>},
    {"TAIL", Make<FXTrailNode>},
    {"TEXT", Make<FXTextNode>},
    {"ANIM", Make<FXAnimNode>},
    {"PTCL", Make<FXParticlesNode>},
    {"BEAM", Make<FXBeamNode>},
};

} // namespace

std::unique_ptr<FXNode> CreateNode(FXLoadContext& context)
{
    if (context.depth >= kMaxNodeDepth)
        context.reader.Fail("nodes are nested too deeply");

    const auto tag = context.reader.Read<NodeTag>();
    const auto* kind = std::ranges::find(kNodeKinds, std::string_view(tag.data(), tag.size()), &sNodeKind::tag);
    if (kind == std::end(kNodeKinds))
        return nullptr;

    std::unique_ptr<FXNode> node = kind->make();
    node->LoadHeader(context);
    const bool loaded = node->Load(context);
    return loaded && context.reader.Ok() ? std::move(node) : nullptr;
}

void LoadChildList(std::vector<std::unique_ptr<FXNode>>& children, FXLoadContext& context)
{
    BinaryReader& reader = context.reader;
    ++context.depth;
    for (auto left = reader.CheckCount(ReadSignedCount(reader), sizeof(NodeTag)); left > 0 && reader.Ok(); --left)
        if (std::unique_ptr<FXNode> child = CreateNode(context))
            children.push_back(std::move(child));
    --context.depth;
}

} // namespace FX
