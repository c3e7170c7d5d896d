#pragma once

#include "sim/core/SimComponent.h"

#include <map>

class cSerializer;

namespace Sim
{
struct sGroupTimer
{
    void Serialize(cSerializer& serializer);

    bool running = true;
    float elapsed = 0.0f;
};

/// Named clocks that keep the items of a motion-path group in step, and stop and start them together.
class GroupTimerManager final : public cSimComponent
{
public:
    using cSimComponent::cSimComponent;

    const char* GetName() const override { return "GroupTimerManager"; }
    void OnLevelStart() override { timers.clear(); }
    void SaveState(QuickSave::sSnapshot& snapshot) const override;
    void RestoreState(const QuickSave::sSnapshot& snapshot) override;
    void Update(float dt) override;

    /// The first lookup of a group starts its timer.
    sGroupTimer& GetTimer(cHashedString group) { return timers[group]; }

private:
    std::map<cHashedString, sGroupTimer> timers;
};
} // namespace Sim
