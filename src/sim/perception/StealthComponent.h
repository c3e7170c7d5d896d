#pragma once

#include "sim/core/GameItemComponent.h"
#include "sim/perception/StealthKiller.h"
#include "util/Colour.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Sim
{

class cStealthGhosts;

/// A guard that has the item as its target.
struct sStealthObserver
{
    ItemId id = kNoItem;
    bool sees = false;
};

/// Says whether its item is hidden, turns the attention of guards into events for it, and carries out stealth kills.
class StealthComponent final : public cGameItemComponent
{
public:
    explicit StealthComponent(cGameItem& owner);
    ~StealthComponent() override;

    const sStealthAttributes& GetStealthAttributes() const;
    bool IsHidden() const;
    /// Vision cones are scaled by this when they look for the item.
    float GetGuardVisionBonus() const { return guardVisionBonus; }
    void ApplyCostume();

    void AddObserver(const cGameItem& guard);
    void RemoveObserver(const cGameItem& guard);
    /// These two do nothing for a guard that is not an observer.
    void NotifySeenBy(const cGameItem& guard);
    void LostSightOf(ItemId guardId);
    const std::vector<sStealthObserver>& GetObservers() const { return observers; }

    /// Whether the item is being hunted. The next two tell its state graph when they change that.
    bool IsAlarmTriggered() const { return alarmTriggered; }
    void NoteAlarmTriggered();
    void NoteAlarmEnded();

    /// Leaves a fading picture of the item where it is now, unless three are showing.
    void CreateShadow(Colour32 colour, float seconds);

    cGameItem* GetKillTarget() const { return killer.GetVictim(); }
    bool HasKillTarget() const { return GetKillTarget() != nullptr; }
    KillKind GetKillKind() const { return killer.GetTarget().kind; }
    void RequestKillCycle(KillCycle direction) { killer.RequestCycle(direction); }
    void GrabVictim(std::uint32_t slot, bool moveGrappler) { killer.GrabVictim(slot, moveGrappler); }
    void SetKillSlot(std::uint32_t slot) { killer.SetVictimSlot(slot); }
    std::uint32_t GetKillSlot() const { return killer.GetVictimSlot(); }

    bool QueryBool(cHashedString key, cHashedString argument, bool& out) const override;
    bool GetValue(cHashedString key, sValue& out) const override;
    bool SetValue(cHashedString key, const sValue& value) override;
    void Update(float dt) override;
    void OnAttributesReloaded() override { observers.clear(); }
    void AddRenderPackets(Replay::sReplayPacket& frame, Replay::sGameItemReplayPacket& entry) override;
    const char* GetTypeName() const override { return "stealth"; }

private:
    void UpdateHiding();
    void PruneObservers();
    void LoseSight(sStealthObserver& observer);
    void EraseObserver(std::size_t index);
    bool GetVictimValue(cHashedString key, sValue& out) const;

    bool hidden = false; ///< As of the last update.
    bool invisible = false;
    float guardVisionBonus = 1.0f;
    std::vector<sStealthObserver> observers; ///< By id.
    bool allLostSight = false;
    bool alarmTriggered = false;
    cStealthKiller killer;
    std::unique_ptr<cStealthGhosts> ghosts;
};

} // namespace Sim
