#pragma once

#include "sim/core/GameItemComponent.h"
#include "sim/core/ItemId.h"

#include <cstdint>

namespace Sim
{

struct sPickupAttributes
{
    void Load(const LuaObject& lua);

    std::uint32_t charges = 0; ///< 0 for a pickup that never wears out.
    float value = 0.0f;
};

/// Lets a character's inventory take the item in hand.
class cPickupComponent : public cGameItemComponent
{
public:
    explicit cPickupComponent(cGameItem& owner);

    float GetCashValue() const { return cashValue; }
    void SetCashValue(float value) { cashValue = value; }
    ItemId GetHolderId() const { return holderId; }
    void SetHolderId(ItemId id) { holderId = id; }
    /// True when that was the last one.
    bool UseCharge() { return charges > 0 && --charges == 0; }

    bool GetValue(cHashedString key, sValue& out) const override;
    const char* GetTypeName() const override { return "pickup"; }

private:
    float cashValue;
    std::uint32_t charges;
    ItemId holderId = kNoItem;
};

} // namespace Sim
