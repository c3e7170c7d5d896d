#pragma once

#include "sim/core/GameItemState.h"
#include "sim/output/LightFrameData.h"
#include "sim/output/PacketPool.h"
#include "sim/output/SceneryFrameData.h"
#include "sim/output/SoundPlacement.h"
#include "sim/output/ViewRect.h"
#include "util/Colour.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Sim
{
class LevelData;
}

namespace Replay
{

struct sSoundEmitterRecord
{
    Sim::ItemId itemId = Sim::kNoItem;
    sSoundPlacement body;
    sSoundPlacement symbol;
};

struct sSoundFrameData
{
    std::vector<sSoundEmitterRecord> emitters;
    bool hasSpeech = false;
    sSoundPlacement speech;
    bool narrationIsPositional = false;
    sSoundPlacement narration;
};

/// The frame packet: all that one picture is drawn from. The simulation fills it after the last tick of a frame, and
/// the presentation adds its own part.
struct sReplayPacket
{
    using PacketList = std::vector<cRenderableObjectPacket*>;
    static constexpr std::size_t kItemLayerCount = 3;

    sReplayPacket() = default;
    sReplayPacket(const sReplayPacket&) = delete;
    sReplayPacket& operator=(const sReplayPacket&) = delete;

    /// Empties the packet and keeps its storage.
    void Reset();
    /// The level's own layers have no list here; they count as the front.
    PacketList& Layer(Sim::DrawLayer layer);
    /// Null when the item is not drawn in this frame.
    const sGameItemReplayPacket* FindItem(Sim::ItemId id) const;

    bool hasContent = false;
    const Sim::LevelData* level = nullptr;
    Sim::sViewRect cameraRect;
    Sim::sViewRect sceneRect; ///< The camera's, led a little ahead of its motion.
    Sim::sViewRect viewport;
    Colour32 fadeColour;
    Colour32 clearColour{255, 255, 255, 255};
    cHashedString paletteOverride;

    cPacketPool pool;
    std::array<PacketList, kItemLayerCount> layers; ///< Each from back to front.
    sSplatReplayPacket splats;

    sSceneryFrameData scenery;
    PacketList layerEffects; ///< The effects that play on the level's layers.
    const cRenderableObjectPacket* pegEffects = nullptr;

    sLightFrameData lights;
    std::vector<Sim::sLightVertex> visionCones; ///< Triangles.

    bool fogEnabled = false;
    float fogValue = 1.0f;
    std::vector<Vect2> fogShapes; ///< Triangles.

    sSoundFrameData sound;
};

/// A few frame packets used in turn, so that filling one leaves the last ones whole.
class cReplayPacketRing
{
public:
    /// Makes the oldest packet, emptied, the current one.
    sReplayPacket& Advance();
    /// Null until a packet has been filled.
    const sReplayPacket* GetCurrent() const { return packets[current].hasContent ? &packets[current] : nullptr; }

private:
    std::array<sReplayPacket, 3> packets;
    std::size_t current = 0;
};

} // namespace Replay
