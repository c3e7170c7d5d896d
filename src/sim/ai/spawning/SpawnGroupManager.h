#pragma once

#include "sim/ai/spawning/SpawnGroupDef.h"
#include "sim/core/ItemId.h"
#include "sim/core/SimComponent.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Sim
{
/// Brings reinforcements in, one after another, at the spawn point with the cheapest walk to the player.
class SpawnGroupManager final : public cSimComponent
{
public:
    using cSimComponent::cSimComponent;

    const char* GetName() const override { return "SpawnGroupManager"; }
    void OnLevelStart() override { groups.clear(); }
    void Update(float dt) override;

    /// A group keeps the definition that it was first added with.
    void AddGroup(const sSpawnGroupDef& definition);

    /// Ignored while the group is still spawning or cooling down.
    void Trigger(std::uint32_t groupId);

private:
    struct sSpawnGroup : sSpawnGroupDef
    {
        explicit sSpawnGroup(const sSpawnGroupDef& definition) : sSpawnGroupDef(definition) {}

        float alarmTimer = 0.0f;
        float spawnTimer = 0.0f;
        std::uint32_t pending = 0;
        Vect2 spawnPosition;
        std::int32_t batchId = -1; ///< The searches that rate the spawn points.
        std::vector<ItemId> spawned;
    };

    bool StartSpawn(sSpawnGroup& group);
    bool RateSpawnPoint(sSpawnGroup& group, Vect2 point, const cGameItem& player, Physics::sSurfacePoint playerGround);
    void UpdateGroups(float elapsed);
    void CollectSearchResults(sSpawnGroup& group);
    void SpawnMember(sSpawnGroup& group);
    std::uint32_t CountLiveMembers(const sSpawnGroup& group) const;
    void RunMemberActions(const sSpawnGroup& group, cGameItem& member) const;

    std::map<std::uint32_t, sSpawnGroup> groups;
    float timeSinceStep = 0.0f;
};
} // namespace Sim
