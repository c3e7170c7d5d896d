#pragma once

#include "sim/core/GameItemComponent.h"
#include "sim/core/ItemId.h"

#include <cstdint>
#include <map>

namespace Sim
{

struct sGrappleAttributes
{
    void Load(const LuaObject& lua);

    cHashedString grappleNode; ///< The symbol, in the holder's animation and in this item's, that pins it.
    cHashedString buildName;   ///< What the holder's animation draws it with.
    bool canBeGrappled = false;
};

struct sGrappleAttachment
{
    ItemId item = kNoItem;
    bool moveGrappler = false; ///< At the next update the holder goes to the item, not the item to the holder.
};

/// How an item leaves a grapple slot.
struct sGrappleRelease
{
    cHashedString state; ///< The state to send it to. Without one it stays put and is told of its release.
    bool ignoreCollision = false;
    bool matchFacing = true; ///< False turns it the other way from its holder.
};

/// Lets an item hold others, each pinned to a symbol of its animation, or be held itself.
class cGrappleComponent : public cGameItemComponent
{
public:
    static constexpr std::uint32_t kNoSlot = 0xFFFFFFFF;

    using cGameItemComponent::cGameItemComponent;

    const char* GetTypeName() const override { return "grapple"; }
    void PostUpdate() override;
    void OnItemDestroyed() override;
    bool GetValue(cHashedString key, sValue& out) const override;
    void AddRenderPackets(Replay::sReplayPacket& frame, Replay::sGameItemReplayPacket& entry) override;

    /// Takes the item from whoever holds it. Nothing happens for null, or an item that cannot be grappled.
    void AttachItem(std::uint32_t slot, cGameItem* item, bool moveGrappler);
    void ReleaseSlot(std::uint32_t slot, const sGrappleRelease& how = {});
    void ReleaseItem(ItemId item);

    bool HasGrapplee() const { return !slots.empty(); }
    const std::map<std::uint32_t, sGrappleAttachment>& GetSlots() const { return slots; }
    cGameItem* GetAttachedItem(std::uint32_t slot) const;
    std::uint32_t FindSlotOfItem(ItemId item) const;

    bool IsHeld() const { return holder != kNoItem; }
    ItemId GetHolderId() const { return holder; }
    cGameItem* GetHolder() const;

private:
    void ReleaseAll();
    void Detach(cGameItem& grapplee, std::uint32_t slot, const sGrappleRelease& how);
    void PutDown(cGameItem& grapplee, std::uint32_t slot, const sGrappleRelease& how);
    bool Pin(cGameItem& grapplee, std::uint32_t slot, sGrappleAttachment& attachment);
    void MoveToGrapplee(const cGameItem& grapplee, Vect2 pin);

    std::map<std::uint32_t, sGrappleAttachment> slots;
    ItemId holder = kNoItem;
};

} // namespace Sim
