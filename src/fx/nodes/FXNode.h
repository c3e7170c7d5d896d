#pragma once

#include "util/TagSet.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

class BinaryReader;

namespace FX
{

class FXInstance;
struct FXObjectData;
struct FXRenderContext;

/// Passed to every node of one file while it is read.
struct FXLoadContext
{
    const FXObjectData& definition;
    BinaryReader& reader;
    std::int32_t version = 0;
    std::uint32_t nodeCount = 0;
    std::uint32_t instanceStateCount = 0;
    int depth = 0;
};

/// A file may hold other values; such a node stays active and never draws.
enum class LifetimeMode : std::uint32_t
{
    Finite = 0,
    Timeless = 1, ///< Endless, without a time to draw at.
    Looping = 2,
    WhileChildrenLive = 3, ///< Loops as well.
};

/// One node of an effect. It keeps nothing for any instance: what it draws is a function of the time.
class FXNode
{
public:
    FXNode() = default;
    FXNode(const FXNode&) = delete;
    FXNode& operator=(const FXNode&) = delete;
    virtual ~FXNode() = default;

    /// Reads the fields that all kinds have, which come before those that `Load` reads.
    void LoadHeader(FXLoadContext& context);

    virtual bool HasEndlessLifetime() const;
    /// False drops the node.
    virtual bool Load(FXLoadContext& context) = 0;
    /// A count of what was drawn, in the kind's own units.
    virtual int Render(FXRenderContext& context, float time) const = 0;
    virtual void DrawDebug(FXRenderContext& /*context*/, float /*time*/) const {}
    /// Also true before its start, so that a delayed node keeps its instance alive.
    virtual bool IsActive(const FXInstance& instance, float time) const;

    bool IsEligible(const FXInstance& instance) const;
    /// Durations since the start; nothing while the node is not running.
    std::optional<float> GetNodeTime(float time) const;
    /// The fractional part of that.
    std::optional<float> GetNodeFraction(float time) const;

protected:
    cTagSet tags;
    LifetimeMode lifetimeMode = LifetimeMode::Finite;
    float start = 0.0f;
    float duration = 0.0f;
    std::uint32_t nodeId = 0; ///< Its place in the file.
};

using NodeSpan = std::span<const std::unique_ptr<FXNode>>;

/// Whether any of the nodes is both eligible and active.
bool IsAnyLive(NodeSpan nodes, const FXInstance& instance, float time);

/// Draws the node if it is eligible and active.
int DrawChild(const FXNode& node, FXRenderContext& context, float time);
int DrawChildren(NodeSpan nodes, FXRenderContext& context, float time);

} // namespace FX
