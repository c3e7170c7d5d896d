#pragma once

#include "sim/core/GameItemComponent.h"
#include "sim/core/ItemId.h"

#include <cstdint>
#include <optional>

namespace Sim
{

struct sTeleporterAttributes
{
    void Load(const LuaObject& lua);

    cHashedString link = "teleporter"_hash; ///< Names the group that holds the destination.
};

/// One end of a door or a vent: passes a character on to the item at the other end.
class TeleporterComponent : public cGameItemComponent
{
public:
    using cGameItemComponent::cGameItemComponent;

    /// Sends the item in one of this item's grapple slots, into the same slot of the destination.
    void SendGrapplee(std::uint32_t slot, float delay);
    /// Sends the item that holds this one; it then holds the destination in the same slot.
    void SendHolder(float delay);

    void Update(float dt) override;
    const char* GetTypeName() const override { return "teleporter"; }

private:
    struct sTransfer
    {
        ItemId traveller;
        std::uint32_t slot;
        bool travellerHolds;
        float delay;
    };

    cGameItem* FindDestination() const;
    void Begin(const sTransfer& next);
    void Arrive();

    std::optional<sTransfer> transfer;
};

} // namespace Sim
