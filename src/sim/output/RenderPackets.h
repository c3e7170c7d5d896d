#pragma once

#include "animation/AnimParams.h"
#include "animation/ItemAnimSet.h"
#include "animation/SymbolOverrideTable.h"
#include "sim/core/ItemId.h"
#include "util/ColourTransform.h"

#include <boost/container/static_vector.hpp>

#include <cstdint>
#include <vector>

namespace Replay
{

/// One thing to draw. Packets are plain data: the presentation tells their kinds apart and draws them.
class cRenderableObjectPacket
{
public:
    virtual ~cRenderableObjectPacket() = default;

    virtual cHashedString GetType() const = 0;
    /// Makes a used packet as good as new.
    virtual void Reset() = 0;

    /// The packet under its own type, or null when it is of another.
    template <class Packet>
    Packet* As()
    {
        return GetType() == Packet::kType ? static_cast<Packet*>(this) : nullptr;
    }
    template <class Packet>
    const Packet* As() const
    {
        return GetType() == Packet::kType ? static_cast<const Packet*>(this) : nullptr;
    }

    std::int32_t depth = 0; ///< Within a layer, lower depths are drawn first.
};

/// How an item's animations are resolved and bent.
struct sItemRenderState
{
    Animation::sItemAnimSet animSet;
    Animation::sSymbolOverrideTable overrides;
};

/// One frame of an item's animation, at its place in the world.
struct sItemPose
{
    sItemRenderState render;
    cHashedString rootNode;
    cHashedString label;
    Animation::PlayMode playMode = Animation::PlayMode::Once;
    float time = 0.0f;
    Matrix23 transform;
    cHashedString paletteOverride;
};

/// A still, tinted picture of an item: where a guard last saw the player, or the player a guard.
struct sShadowRenderPacket final : cRenderableObjectPacket
{
    static constexpr cHashedString kType = "shadowrender"_hash;

    cHashedString GetType() const override { return kType; }
    void Reset() override { *this = {}; }

    Sim::ItemId itemId = Sim::kNoItem;
    sItemPose pose;
    sColourTransform colour;
};

struct sGrappleSlotRecord
{
    std::uint32_t slot = 0;
    Sim::ItemId itemId = Sim::kNoItem;
};

struct sGameItemReplayPacket final : cRenderableObjectPacket
{
    static constexpr cHashedString kType = "gameitem"_hash;
    static constexpr std::size_t kMaxGhosts = 6;

    cHashedString GetType() const override { return kType; }
    void Reset() override;

    Sim::ItemId itemId = Sim::kNoItem;
    bool stencil = true;
    sItemPose pose;
    sColourTransform colour;

    bool held = false;
    Sim::ItemId holderId = Sim::kNoItem;
    cHashedString buildName;
    std::vector<sGrappleSlotRecord> grapplees;

    boost::container::static_vector<sShadowRenderPacket, kMaxGhosts> ghosts;
};

struct sSplatRecord
{
    cHashedString bank;
    cHashedString image;
    Vect2 position;
    Vect2 scale;
    float rotation = 0.0f;
    float alpha = 1.0f;
};

struct sSplatReplayPacket final : cRenderableObjectPacket
{
    static constexpr cHashedString kType = "splat"_hash;

    sSplatReplayPacket() { depth = -10000; }

    cHashedString GetType() const override { return kType; }
    void Reset() override { splats.clear(); }

    std::vector<sSplatRecord> splats;
};

} // namespace Replay
