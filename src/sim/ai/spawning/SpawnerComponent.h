#pragma once

#include "sim/core/GameItemComponent.h"
#include "sim/core/ItemId.h"
#include "sim/core/SimTime.h"

#include <cstddef>
#include <vector>

namespace Sim
{
struct sSpawnerAttributes;

/// A door that guards come out of. It stocks them parked, lets them out one at a time, and can call them back.
class cSpawnerComponent final : public cGameItemComponent
{
public:
    using cGameItemComponent::cGameItemComponent;

    const char* GetTypeName() const override { return "spawner"; }
    bool QueryBool(cHashedString key, cHashedString argument, bool& out) const override;
    bool GetValue(cHashedString key, sValue& out) const override;
    bool SetValue(cHashedString key, const sValue& value) override;
    void Update(float dt) override;
    void AppendDebugText(cStringBuilder& text) const override;

    const sSpawnerAttributes& GetSpawnerAttributes() const;
    cHashedString GetSpawnGuy() const;

    /// Fills up the stock and sends the spawner "activated".
    void SpawnChildren();

    /// As of the last update. Actions stock a spawner only then.
    bool AreAllChildrenDead() const { return deadCount >= released.size(); }

    /// The next to be released, or null.
    cGameItem* GetNewestStockedChild() const;

    /// Books the child as released and starts the cooldown. The caller unparks it, places it and gives it its orders.
    void ReleaseChild(const cGameItem* child);

    // Orders for the children; dropped when the last of them is dead or gone.
    ItemId targetId = kNoItem;
    Vect2 interestPosition; ///< (0, 0) for none.
    ItemId interestSourceId = kNoItem;

private:
    void StockChild();
    void UpdateTimers(float dt);
    void Recall(cGameItem& child) const;
    void GiveUpHunt();

    bool enabled = true;
    sSimTime lastReleaseTime;
    std::vector<ItemId> stock;
    std::vector<ItemId> released;
    std::size_t deadCount = 0;
    float cooldown = 0.0f;
    float recallTimer = 0.0f; ///< Children are being called back while it is below 0.
};
} // namespace Sim
