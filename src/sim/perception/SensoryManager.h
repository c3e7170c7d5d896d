#pragma once

#include "sim/core/SimComponent.h"
#include "sim/perception/InterestSource.h"
#include "sim/perception/TargetSharing.h"
#include "util/LocString.h"

#include <cstdint>
#include <list>
#include <map>

namespace Sim
{

enum class AlarmState : std::int32_t
{
    None = 0,
    Raised = 1,
    Cooling = 2,
};

/// Carries stimuli to the guards who can sense them, keeps the level's alarm, and spreads targets among guards.
class cSensoryManager final : public cSimComponent
{
public:
    explicit cSensoryManager(cSimulation& simulation);
    ~cSensoryManager() override;

    /// Returns the id that the source was given.
    std::uint32_t AddInterestSource(sInterestSource source);
    sInterestSource* FindInterestSource(std::uint32_t id);
    /// Also how a source is marked as investigated.
    void RemoveInterestSource(std::uint32_t id);
    /// `kNoItem`, and an empty sense or type, match any.
    void ExpireInterestSources(ItemId itemId, cHashedString sense, cHashedString type);
    /// Whether a source of that item follows it or lies nearer to it than `distance`. Empty names match any.
    bool HasInterestSourceNear(ItemId itemId, float distance, cHashedString sense, cHashedString type) const;

    /// The living enemies of an item group, as of the last update or of the first time it was asked for.
    std::int32_t GetAlertGroupCount(std::uint32_t group);

    void RaiseAlarm();
    /// Unlike `RaiseAlarm`, this neither counts a raise nor marks anyone as hunted.
    void SetAlarmState(AlarmState state);
    AlarmState GetAlarmState() const { return alarmState; }
    bool IsAlarmRaised() const { return alarmState != AlarmState::None; }
    std::uint32_t GetRaiseCount() const { return raiseCount; }
    float GetCooldownTimer() const { return cooldownTimer; }
    /// With 0 or less a raised alarm never cools.
    void SetCooldownDuration(float seconds) { cooldownDuration = seconds; }
    const LocString& GetAlarmMessage() const { return alarmMessage; }
    void SetAlarmMessage(const LocString& message) { alarmMessage = message; }

    /// Within some ticks, up to `maxCount` allies or spawners with the shortest way to the caller's target answer.
    void ShareTarget(cGameItem& caller, float range, std::int32_t maxCount, bool includeSpawners);
    /// Every ally within range of the caller who is not already after someone takes its target at once.
    void FastShareTarget(cGameItem& caller, float range);

    bool GetValue(cHashedString key, sValue& out) const override;
    bool SetValue(cHashedString key, const sValue& value) override;
    const char* GetName() const override { return "SensoryManager"; }
    void AppendDebugText(cStringBuilder& text) const override;
    void OnDefinitionsReloaded() override;
    void SaveState(QuickSave::sSnapshot& snapshot) const override;
    void RestoreState(const QuickSave::sSnapshot& snapshot) override;
    void Update(float dt) override;

private:
    void UpdateSources(float dt);
    std::int32_t CountAlertGroup(std::uint32_t group) const;
    void RecountAlertGroups();
    void UpdateAlarm(float dt);
    void ClearAlarm();

    std::list<sInterestSource> sources; ///< A list, since a broadcast can run actions that add more.
    std::uint32_t nextSourceId = 1;
    std::map<std::uint32_t, std::int32_t> alertGroups;
    cTargetSharing sharing;

    AlarmState alarmState = AlarmState::None;
    LocString alarmMessage;
    float cooldownTimer = 0.0f;
    float cooldownDuration = 5.0f;
    std::uint32_t raiseCount = 0;
};

} // namespace Sim
