#include "sim/output/ReplayPacket.h"

#include <algorithm>

namespace Replay
{

void sGameItemReplayPacket::Reset()
{
    itemId = Sim::kNoItem;
    depth = 0;
    stencil = true;
    pose = {};
    colour = {};
    held = false;
    holderId = Sim::kNoItem;
    buildName = {};
    grapplees.clear();
    ghosts.clear();
}

void cPacketPool::ReleaseAll()
{
    for (sShelf& shelf : shelves)
        while (shelf.lent > 0)
            shelf.packets[--shelf.lent]->Reset();
}

cPacketPool::sShelf& cPacketPool::ShelfOf(cHashedString type)
{
    const auto shelf = std::ranges::find(shelves, type, &sShelf::type);
    return shelf != shelves.end() ? *shelf : shelves.emplace_back(sShelf{type, {}, 0});
}

void sReplayPacket::Reset()
{
    hasContent = false;
    level = nullptr;
    cameraRect = sceneRect = viewport = {};
    fadeColour = {};
    clearColour = kWhite.ToBytes();
    paletteOverride = {};

    for (PacketList& layer : layers)
        layer.clear();
    pool.ReleaseAll();
    splats.Reset();
    scenery.Reset();
    layerEffects.clear();
    pegEffects = nullptr;

    lights.Reset();
    visionCones.clear();

    fogEnabled = false;
    fogValue = 1.0f;
    fogShapes.clear();

    sound.emitters.clear();
    sound.hasSpeech = sound.narrationIsPositional = false;
    sound.speech = sound.narration = {};
}

sReplayPacket::PacketList& sReplayPacket::Layer(Sim::DrawLayer layer)
{
    return layers[std::min(static_cast<std::size_t>(layer), kItemLayerCount - 1)];
}

const sGameItemReplayPacket* sReplayPacket::FindItem(Sim::ItemId id) const
{
    for (const PacketList& layer : layers)
        for (const cRenderableObjectPacket* packet : layer)
            if (const auto* item = packet->As<sGameItemReplayPacket>(); item && item->itemId == id)
                return item;
    return nullptr;
}

sReplayPacket& cReplayPacketRing::Advance()
{
    current = (current + 1) % packets.size();
    packets[current].Reset();
    return packets[current];
}

} // namespace Replay
