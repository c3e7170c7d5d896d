#pragma once

#include "sim/core/SimComponent.h"
#include "sim/scripting/triggers/Trigger.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Sim
{

class cSimEvent;

/// Owns the live triggers of a level, each filed under the event that tests it, and for a few seconds the retired.
class TriggerManager final : public cSimComponent
{
public:
    /// Triggers filed under this are tested in every tick.
    static constexpr cHashedString kEveryTick{};

    explicit TriggerManager(cSimulation& simulation);
    ~TriggerManager() override;

    /// Gives the trigger its id. One added during a pass waits for the next.
    void AddTrigger(std::unique_ptr<Trigger> trigger, cHashedString event);
    void EvaluateTriggers(const Context& context, cHashedString event);
    void RetireTriggersWithTags(const cTagSet& tags);
    /// The retired are not counted.
    std::uint32_t CountTriggers() const;

    const char* GetName() const override { return "Triggermanager"; }
    void AppendDebugText(cStringBuilder& text) const override;
    void SaveState(QuickSave::sSnapshot& snapshot) const override;
    /// A damaged block is logged, and leaves the triggers as they were.
    void RestoreState(const QuickSave::sSnapshot& snapshot) override;
    void PreUpdate() override;
    void Update(float dt) override;

private:
    using TriggerList = std::vector<std::unique_ptr<Trigger>>;

    struct sTriggers
    {
        std::uint32_t nextId = 0;
        std::map<cHashedString, TriggerList> live;
        TriggerList retired;
    };

    void OnSimEvent(const cSimEvent& event);
    void RetireUsedUpPlaceTriggers();
    void Evaluate(Trigger& trigger, const Context& context, cHashedString event);
    void RetireTrigger(Trigger& trigger, cHashedString event);
    void Write(cSerializer& serializer) const;
    void Read(cSerializer& serializer);

    sTriggers triggers;
    std::vector<Trigger*> passes; ///< The lists that the passes under way are walking, outermost first.
};

/// Hands a new trigger to the manager of its simulation, where there is one.
void ArmTrigger(std::unique_ptr<Trigger> trigger, cHashedString event = TriggerManager::kEveryTick);

} // namespace Sim
