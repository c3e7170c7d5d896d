#include "sim/game/TeleporterComponent.h"
#include "sim/movement/GrappleComponent.h"
#include "sim/movement/UsableComponent.h"
#include "sim/scripting/actions/ActionKit.h"

namespace Sim
{
namespace
{

cGameItem* GetGrapplee(const cGameItem& holder, std::uint32_t slot)
{
    return holder.GetGrapple() ? holder.GetGrapple()->GetAttachedItem(slot) : nullptr;
}

/// An action on the subject and the item at the other end of its use.
class UsePartnerAction : public UsableAction
{
public:
    static constexpr sKeyDecl kTargetKey = {"target", KeyKind::Number};

    void Load(ActionKeys& keys) override { keys.ReadUpTo("target", target, Target::User); }

protected:
    virtual void DoWith(cGameItem& subject, cGameItem& partner) const = 0;

private:
    enum class Target : std::uint32_t
    {
        None,
        Usable,
        User,
    };

    void DoTo(UsableComponent& usable, const Context&) const final
    {
        cGameItem* partner = target == Target::Usable ? usable.GetUsableItem() : usable.GetUserItem();
        if (target != Target::None && partner)
            DoWith(usable.GetItem(), *partner);
    }

    Target target = Target::None;
};

struct UseAction final : UsableAction
{
    static constexpr KeyDeclarations kKeys = {};

    void DoTo(UsableComponent& user, const Context&) const override { user.Use(); }
};

struct GrappleUsableAction final : UsePartnerAction
{
    std::uint32_t slot = 0;
    bool landOn = false;

    static constexpr sKeyDecl kKeys[] = {kTargetKey, {"slot", KeyKind::Number}, {"landon", KeyKind::Flag}};

    void Load(ActionKeys& keys) override
    {
        UsePartnerAction::Load(keys);
        keys.Read("slot", slot);
        keys.Read("landon", landOn);
    }

    void DoWith(cGameItem& subject, cGameItem& partner) const override
    {
        if (cGrappleComponent* grapple = subject.GetGrapple())
            grapple->AttachItem(slot, &partner, landOn);
    }
};

struct SendGrappleeToUsableAction final : UsePartnerAction
{
    std::uint32_t slot = 0;
    std::uint32_t newSlot = 0;
    bool landOn = false;

    static constexpr sKeyDecl kKeys[] = {
        kTargetKey, {"slot", KeyKind::Number}, {"newslot", KeyKind::Number}, {"landon", KeyKind::Flag}};

    void Load(ActionKeys& keys) override
    {
        UsePartnerAction::Load(keys);
        keys.Read("slot", slot);
        keys.Read("newslot", newSlot);
        keys.Read("landon", landOn);
    }

    void DoWith(cGameItem& subject, cGameItem& partner) const override
    {
        if (cGrappleComponent* grapple = partner.GetGrapple())
            grapple->AttachItem(newSlot, GetGrapplee(subject, slot), landOn);
    }
};

struct SendEventToUsableAction final : UsePartnerAction
{
    cHashedString event;

    static constexpr sKeyDecl kKeys[] = {kTargetKey, {"event", KeyKind::Name}};

    void Load(ActionKeys& keys) override
    {
        UsePartnerAction::Load(keys);
        keys.Read("event", event);
    }

    void DoWith(cGameItem&, cGameItem& partner) const override { partner.SendStateGraphEvent(event); }
};

struct SetGrappleeAsUsableAction final : UsableAction
{
    std::uint32_t slot = 0;

    static constexpr sKeyDecl kKeys[] = {{"slot", KeyKind::Number}};

    void Load(ActionKeys& keys) override { keys.Read("slot", slot); }

    void DoTo(UsableComponent& user, const Context&) const override
    {
        if (cGameItem* grapplee = GetGrapplee(user.GetItem(), slot))
            user.SetCurrentUsable(grapplee);
    }
};

struct TeleporterAction final : ComponentAction<&cGameItem::GetTeleporter>
{
    /// In place of a slot: whoever holds the teleporter travels.
    static constexpr std::int32_t kHolder = 255;

    std::int32_t slot = 0;
    float delay = 0.0f;

    static constexpr sKeyDecl kKeys[] = {{"slot", KeyKind::Number}, {"delay", KeyKind::Number}};

    void Load(ActionKeys& keys) override
    {
        keys.Read("slot", slot);
        keys.Read("delay", delay);
    }

    void DoTo(TeleporterComponent& teleporter, const Context&) const override
    {
        if (slot == kHolder)
            teleporter.SendHolder(delay);
        else
            teleporter.SendGrapplee(static_cast<std::uint32_t>(slot), delay);
    }
};

} // namespace

void RegisterUsableActions(SimActionFactory& factory)
{
    factory.Add<UseAction>("useaction");
    factory.Add<GrappleUsableAction>("grappleusable");
    factory.Add<SendGrappleeToUsableAction>("sendgrappledusable");
    factory.Add<SendEventToUsableAction>("sendeventtousable");
    factory.Add<SetGrappleeAsUsableAction>("setgrappleeasusable");
    factory.Add<TeleporterAction>("teleporter");
}

} // namespace Sim
