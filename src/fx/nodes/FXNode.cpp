#include "fx/nodes/FXNode.h"

#include "fx/FXInstance.h"
#include "fx/FXRenderContext.h"
#include "util/BinaryReader.h"

#include <algorithm>
#include <cmath>

namespace FX
{
namespace
{

bool IsLive(const FXNode& node, const FXInstance& instance, float time)
{
    return node.IsEligible(instance) && node.IsActive(instance, time);
}

} // namespace

void FXNode::LoadHeader(FXLoadContext& context)
{
    BinaryReader& reader = context.reader;
    nodeId = context.nodeCount++;
    lifetimeMode = reader.Read<LifetimeMode>();
    start = reader.ReadF32();
    duration = reader.ReadF32();
    tags.ReadAppend(reader);
}

bool FXNode::HasEndlessLifetime() const
{
    return lifetimeMode == LifetimeMode::Timeless || lifetimeMode == LifetimeMode::Looping;
}

bool FXNode::IsActive(const FXInstance& instance, float time) const
{
    return !instance.IsStopped() && (lifetimeMode != LifetimeMode::Finite || start + duration > time);
}

bool FXNode::IsEligible(const FXInstance& instance) const
{
    return tags.empty() || tags.ContainsAny(instance.data.tags);
}

std::optional<float> FXNode::GetNodeTime(float time) const
{
    if (!(duration > 0.0f && start <= time))
        return std::nullopt;

    const float nodeTime = (time - start) / duration;
    const bool loops = lifetimeMode == LifetimeMode::Looping || lifetimeMode == LifetimeMode::WhileChildrenLive;
    if (loops || (lifetimeMode == LifetimeMode::Finite && nodeTime <= 1.0f))
        return nodeTime;
    return std::nullopt;
}

std::optional<float> FXNode::GetNodeFraction(float time) const
{
    const std::optional<float> nodeTime = GetNodeTime(time);
    return nodeTime ? std::optional(*nodeTime - std::trunc(*nodeTime)) : std::nullopt;
}

bool IsAnyLive(NodeSpan nodes, const FXInstance& instance, float time)
{
    return std::ranges::any_of(nodes, [&](const auto& node) { return IsLive(*node, instance, time); });
}

int DrawChild(const FXNode& node, FXRenderContext& context, float time)
{
    return IsLive(node, context.instance, time) ? node.Render(context, time) : 0;
}

int DrawChildren(NodeSpan nodes, FXRenderContext& context, float time)
{
    int drawn = 0;
    for (const std::unique_ptr<FXNode>& node : nodes)
        drawn += DrawChild(*node, context, time);
    return drawn;
}

} // namespace FX
