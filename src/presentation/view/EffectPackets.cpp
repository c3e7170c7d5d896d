#include "presentation/view/EffectPackets.h"

#include "sim/output/ReplayPacket.h"

#include <algorithm>

namespace Replay
{

void AddFXPacket(sReplayPacket& frame, const FX::FXInstance& instance, const Sim::sEffectSpawnParams& request)
{
    auto& packet = frame.pool.Acquire<sFXReplayPacket>();
    packet.instance = instance;
    packet.depth = request.depth;
    packet.behind = request.behind;
    packet.stencil = request.stencil;
    packet.followsOwner = request.follow && request.ownerId != Sim::kNoItem;
    if (request.layer == Sim::DrawLayer::Level)
        return frame.layerEffects.push_back(&packet);

    sReplayPacket::PacketList& list = frame.Layer(request.layer);
    const auto owner = std::ranges::find_if(list, [&](const cRenderableObjectPacket* other) {
        const auto* item = other->As<sGameItemReplayPacket>();
        return item && item->itemId == request.ownerId;
    });
    list.insert(owner == list.end() || request.behind ? owner : owner + 1, &packet);
}

void AddPegEffects(sReplayPacket& frame, const PEGInstanceLists& lists)
{
    auto& packet = frame.pool.Acquire<sPEGReplayPacket>();
    lists.FillFramePacket(packet.data);
    frame.pegEffects = &packet;
}

const sPEGFrameData& GetPegEffects(const sReplayPacket& frame)
{
    static const sPEGFrameData kNone;
    return frame.pegEffects ? frame.pegEffects->As<sPEGReplayPacket>()->data : kNone;
}

} // namespace Replay
