#include "sim/core/GameItemAttributes.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/core/VizAttributes.h"
#include "sim/output/ReplayPacket.h"

#include <algorithm>

namespace Sim
{

namespace
{

/// Vision cones and ghosts show far from their item, and not every animation is measured.
constexpr float kDrawMargin = 1280.0f;

bool IsNearView(const cGameItem& item, const AABB& view)
{
    const AABB& bounds = item.GetAttributes().viz->bounds;
    const float extent = bounds.IsEmpty() ? 0.0f : Vect2::Max(-bounds.min, bounds.max).Length();
    return view.Grown(extent + kDrawMargin).Contains(item.GetPosition());
}

void AddItemPacket(const cGameItem& item, Replay::sReplayPacket& frame)
{
    auto& entry = frame.pool.Acquire<Replay::sGameItemReplayPacket>();
    entry.itemId = item.GetId();
    entry.depth = item.State().depth;
    entry.stencil = item.State().stencil;
    item.CapturePose(entry.pose);
    for (cGameItemComponent* component : item.GetComponents())
        component->AddRenderPackets(frame, entry);
    frame.Layer(item.State().layer).push_back(&entry);
}

/// An insertion sort: it is stable, needs no buffer, and most depths are equal.
void SortByDepth(Replay::sReplayPacket::PacketList& packets)
{
    constexpr auto kDepth = &Replay::cRenderableObjectPacket::depth;
    for (auto next = packets.begin(); next != packets.end(); ++next)
        std::rotate(std::ranges::upper_bound(packets.begin(), next, (*next)->depth, {}, kDepth), next, next + 1);
}

} // namespace

void cSimulation::FillFramePacket(Replay::sReplayPacket& frame, const sViewRect& view)
{
    frame.hasContent = true;
    frame.level = level;
    frame.cameraRect = frame.sceneRect = view;
    frame.paletteOverride = state.paletteOverride;

    for (const cGameItem* item : registry->GetActiveItems())
        if (item->IsDrawn() && IsNearView(*item, view.Bounds()))
            AddItemPacket(*item, frame);
    for (const sComponentEntry& entry : components)
        entry.component->AddRenderPackets(frame, view);
    for (Replay::sReplayPacket::PacketList& layer : frame.layers)
        SortByDepth(layer);
}

} // namespace Sim
