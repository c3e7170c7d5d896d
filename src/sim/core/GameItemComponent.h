#pragma once

#include "sim/core/Fwd.h"
#include "sim/core/ValStore.h"

namespace Sim
{

/// One ability of an item. The item makes a component for each table of its type's attributes.
class cGameItemComponent : public cValStore
{
public:
    explicit cGameItemComponent(cGameItem& owner);
    cGameItemComponent(const cGameItemComponent&) = delete;
    cGameItemComponent& operator=(const cGameItemComponent&) = delete;

    cGameItem& GetItem() const { return *ownerItem; }
    cSimulation& GetSimulation() const { return *ownerSimulation; }

    virtual void PreUpdate() {}
    virtual void PostUpdate() {}
    /// Not called while the item is frozen or inactive.
    virtual void Update(float /*dt*/) {}
    /// The state graph has entered a state.
    virtual void OnStateReset() {}
    /// The state graph is leaving a state.
    virtual void OnStateCancel() {}
    /// The item was placed anew, by cGameItem::PlaceInState.
    virtual void Revive() {}
    /// All of the item's components exist; the item has not been placed yet.
    virtual void Start() {}
    virtual void OnItemDestroyed() {}
    virtual void OnEnabledChanged(bool /*disabled*/) {}
    virtual void AppendDebugText(cStringBuilder& /*text*/) const {}
    virtual void OnAttributesReloaded() {}
    /// `entry` is the item's own packet in `frame`. It already holds the item's pose.
    virtual void AddRenderPackets(Replay::sReplayPacket& /*frame*/, Replay::sGameItemReplayPacket& /*entry*/) {}
    virtual void SaveState(QuickSave::sItemSnapshot& /*record*/) const {}
    /// Called on a freshly made item, once every item of the snapshot exists.
    virtual void RestoreState(const QuickSave::sItemSnapshot& /*record*/) {}

    /// By default the hash of the type name.
    virtual cHashedString GetTypeId() const;
    virtual const char* GetTypeName() const = 0;

private:
    cGameItem* ownerItem;
    cSimulation* ownerSimulation;
};

} // namespace Sim
