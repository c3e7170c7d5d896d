#pragma once

#include "sim/core/SimComponent.h"

#include <vector>

namespace Sim
{

/// The places that the level's script has marked for players to appear at.
class cSpawnPoints final : public cSimComponent
{
public:
    using cSimComponent::cSimComponent;

    void Add(Vect2 point) { points.push_back(point); }
    const std::vector<Vect2>& GetPoints() const { return points; }

    const char* GetName() const override { return "SpawnPoints"; }
    void SaveState(QuickSave::sSnapshot& snapshot) const override;
    void RestoreState(const QuickSave::sSnapshot& snapshot) override;

private:
    std::vector<Vect2> points;
};

} // namespace Sim
