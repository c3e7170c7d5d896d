#pragma once

#include "sim/core/Fwd.h"
#include "sim/output/RenderPackets.h"
#include "sim/perception/LightVolume.h"

#include <vector>

namespace Sim
{
struct cFOWEvent;
}

/// How an item looked when it went out of sight.
struct sFOWShadow
{
    float timeLeft = 0.0f;
    Replay::sShadowRenderPacket snapshot;
};

/// What one item saw in one tick.
struct sFOWRevealShape
{
    Sim::ItemId itemId = Sim::kNoItem;
    Vect2 position;
    Vect2 direction;
    float angle = 0.0f;
    float radius = 0.0f;
    bool cone = false;
};

/// The presentation's side of the fog of war: the shapes that cut it open, and the shadows that are left in it.
class cFOWView
{
public:
    explicit cFOWView(const Sim::cSimulation& simulation) : simulation(simulation) {}

    void Reset();
    void SetFog(bool enabled, float value);
    bool IsFogEnabled() const { return fogEnabled; }
    void HandleFOWEvent(const Sim::cFOWEvent& event);

    /// After each step.
    void Update(float dt);
    /// The packet has its camera already.
    void FillPacket(Replay::sReplayPacket& frame);

private:
    void AddShadow(const Sim::cGameItem& item);
    void RemoveShadow(Sim::ItemId itemId);
    void AddRevealShape(const Sim::cFOWEvent& event);
    void AppendCone(const sFOWRevealShape& shape, AABB view, std::vector<Vect2>& triangles);

    const Sim::cSimulation& simulation;
    std::vector<sFOWShadow> shadows;
    std::vector<sFOWRevealShape> reported; ///< In the tick under way.
    std::vector<sFOWRevealShape> shown;    ///< From the last whole tick.
    Sim::cLightVolume volume;
    std::vector<Sim::sLightVertex> litVertices;
    float fogValue = 1.0f;
    bool fogEnabled = true;
};
