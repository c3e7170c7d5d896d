#pragma once

#include "sim/core/Fwd.h"
#include "sim/core/ValStore.h"

namespace Sim
{

/// A manager that exists once in a simulation. Managers are called in the order in which they were made.
class cSimComponent : public cValStore
{
public:
    explicit cSimComponent(cSimulation& owner) : ownerSimulation(&owner) {}
    cSimComponent(const cSimComponent&) = delete;
    cSimComponent& operator=(const cSimComponent&) = delete;

    cSimulation& GetSimulation() const { return *ownerSimulation; }

    bool IsDebugEnabled() const { return debugEnabled; }
    void SetDebugEnabled(bool enabled) { debugEnabled = enabled; }

    virtual void AddRenderPackets(Replay::sReplayPacket& /*frame*/, const sViewRect& /*view*/) {}
    virtual const char* GetName() const = 0;
    virtual void AppendDebugText(cStringBuilder& /*text*/) const {}
    virtual void OnDefinitionsReloaded() {}
    /// The level starts; there are no items yet.
    virtual void OnLevelStart() {}
    /// Every manager has seen OnLevelStart; items may be spawned.
    virtual void OnLevelStarted() {}
    virtual void SaveState(QuickSave::sSnapshot& /*snapshot*/) const {}
    /// Called on a manager that was made anew and started, after the items have been restored.
    virtual void RestoreState(const QuickSave::sSnapshot& /*snapshot*/) {}
    /// The physics world updates before the items, every other manager after them.
    virtual void Update(float /*dt*/) {}
    virtual void PreUpdate() {}
    virtual void PostUpdate() {}

private:
    cSimulation* ownerSimulation;
    bool debugEnabled = false;
};

} // namespace Sim
