#pragma once

#include "sim/core/ItemId.h"
#include "sim/core/SimComponent.h"
#include "util/Vect2.h"

#include <memory>
#include <vector>

namespace Sim
{

class cActionRegion;
class cShot;
struct sActionRegionDef;
struct sShotDef;

/// Owns the live action regions and shots, and resolves them once the items have moved.
class cCombatManager final : public cSimComponent
{
public:
    explicit cCombatManager(cSimulation& simulation);
    ~cCombatManager() override;

    void SpawnRegion(cGameItem* owner, sActionRegionDef definition);
    /// Ends the attacks of one item.
    void DeactivateRegions(ItemId ownerId);
    void AddShot(std::shared_ptr<const sShotDef> definition, ItemId shooterId, Vect2 origin, Vect2 direction);

    const char* GetName() const override { return "Combatmanager"; }
    void AppendDebugText(cStringBuilder& text) const override;
    void OnLevelStart() override;
    void Update(float dt) override { stepSeconds = dt; }
    void PostUpdate() override;

private:
    void AgeRegions();
    void NullifyRegions();
    void CollectHits(cActionRegion& region);
    void ResolveShots();

    std::vector<std::unique_ptr<cActionRegion>> regions;
    std::vector<cShot> shots;    ///< Those of the last pass.
    std::vector<cShot> newShots; ///< Kept apart, as a hit can run a script that shoots.
    std::vector<cCombatComponent*> combatants;
    float stepSeconds = 0.0f;
};

} // namespace Sim
