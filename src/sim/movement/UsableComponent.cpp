#include "sim/movement/UsableComponent.h"

#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/SimEvents.h"
#include "sim/core/Simulation.h"
#include "sim/core/Snapshot.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "sim/movement/HorizIncrementMotionController.h"
#include "sim/movement/UsableAttributes.h"
#include "sim/movement/UsableSearch.h"
#include "sim/output/SimExternalInterface.h"
#include "sim/physics/PhysicsComponent.h"
#include "util/Log.h"

#include <cmath>
#include <utility>

namespace Sim
{
namespace
{

// The pointer has to leave by more than it had to come near, so that the highlight does not flicker.
constexpr float kMouseInTolerance = 125.0f;
constexpr float kMouseOutTolerance = 140.0f;

const sUsableAttributes& AttributesOf(const cGameItem& item)
{
    return *item.GetAttributes().usable;
}

float DistanceTo(const cGameItem& item, const cGameItem* other)
{
    return other ? item.GetPosition().Distance(other->GetPosition()) : 0.0f;
}

bool Faces(const cGameItem& item, const cGameItem* other)
{
    return other && item.IsFacing(other->GetPosition());
}

void TurnIfTagged(const cGameItem& item, cHashedString tag, const cGameItem& other)
{
    if (item.GetPhysics() && item.HasStateTag(tag))
        item.GetPhysics()->FacePoint(other.GetPosition());
}

cHashedString OwnOr(const cResourceHandle& own, const cResourceHandle& fallback)
{
    return (own.IsEmpty() ? fallback : own).GetId();
}

cHashedString MouseEvent(bool over)
{
    return over ? "onusablemouseover"_hash : "onusablemouseout"_hash;
}

} // namespace

void UsableComponent::PostUpdate()
{
    if (Attributes().canBeUser && GetItem().GetStateGraph())
        UpdateUser();
    else if (Attributes().moveByIncrement && Attributes().canBeUsed && !GetUserItem())
        StartIncrementMove(GetItem());
}

bool UsableComponent::QueryBool(cHashedString key, cHashedString tag, bool& out) const
{
    if (key != "currentusable"_hash && key != "currentuser"_hash)
        return false;
    if (const cGameItem* other = key == "currentusable"_hash ? GetUsableItem() : GetUserItem())
        out = other->HasStateTag(tag);
    return true;
}

bool UsableComponent::GetValue(cHashedString key, sValue& out) const
{
    switch (key.value)
    {
    case ("hasusable"_hash).value:
        return Answer(out, GetUsableItem() != nullptr);
    case ("isusing"_hash).value:
        return Answer(out, inUse);
    case ("distancetousable"_hash).value:
        return Answer(out, DistanceTo(GetItem(), GetUsableItem()));
    case ("facingusable"_hash).value:
        return Answer(out, Faces(GetItem(), GetUsableItem()));
    case ("hasuser"_hash).value:
        return Answer(out, GetUserItem() != nullptr);
    case ("isbeingused"_hash).value:
        return Answer(out, beingUsed);
    case ("distancetouser"_hash).value:
        return Answer(out, DistanceTo(GetItem(), GetUserItem()));
    case ("facinguser"_hash).value:
        return Answer(out, Faces(GetItem(), GetUserItem()));
    case ("hasunlock"_hash).value:
        return Answer(out, static_cast<bool>(unlock));
    case ("unlocked"_hash).value:
        return Answer(out, IsUnlocked());
    default:
        return false;
    }
}

bool UsableComponent::SetValue(cHashedString key, const sValue& value)
{
    if (key == "unlock"_hash)
        unlock = value.AsHash();
    return key == "unlock"_hash;
}

void UsableComponent::SaveState(QuickSave::sItemSnapshot& record) const
{
    record.unlock = unlock;
}

void UsableComponent::RestoreState(const QuickSave::sItemSnapshot& record)
{
    unlock = record.unlock;
}

cGameItem* UsableComponent::GetUsableItem() const
{
    return GetSimulation().FindGameItem(currentUsable);
}

cGameItem* UsableComponent::GetUserItem() const
{
    return GetSimulation().FindGameItem(user);
}

void UsableComponent::SetCurrentUsable(cGameItem* usable)
{
    cGameItem* former = GetUsableItem();
    if (usable && usable == former)
        return RestoreHighlight(*usable);

    if (former)
        Deselect(*former);
    mouseOver = false;
    if (usable && !usable->GetUsable())
        return;
    if (usable)
        Select(*usable);
    currentUsable = usable ? usable->GetId() : kNoItem;
    inUse = false;
}

void UsableComponent::UpdateMouseOver(std::optional<Vect2> pointer)
{
    cGameItem* usable = GetUsableItem();
    const bool over = pointer && usable &&
                      usable->HitTestAnimationCollision(*pointer, mouseOver ? kMouseOutTolerance : kMouseInTolerance);
    if (std::exchange(mouseOver, over) == over || !usable)
        return;

    const bool reacts = AttributesOf(*usable).hasMouseOver;
    LogInfo(LogChannel::Game, "Mouse %s current usable: %s (hasMouseOver=%s)", over ? "over ->" : "out <-",
            usable->GetAttributes().name.c_str(), reacts ? "true" : "false");
    if (UsableComponent& other = *usable->GetUsable(); reacts && !other.beingUsed)
    {
        other.StopEffects();
        other.StartEffects(Attributes(), over);
    }
    usable->SendStateGraphEvent(MouseEvent(over));
}

void UsableComponent::Use()
{
    cGameItem& item = GetItem();
    if (cGameItem* usable = GetUsableItem(); usable && usable->GetStateGraph())
    {
        usable->SendStateGraphEvent("onused"_hash);
        GetSimulation().SendEvent(cUsedEvent(GetSimulation(), usable->GetId(), item.GetPosition(), item.GetId()));
        if (AttributesOf(*usable).tetherUser && item.GetPhysics())
            item.GetPhysics()->SetTether(usable, AttributesOf(*usable).tetherDistance);
    }
    item.SendStateGraphEvent("onuse"_hash);
}

const sUsableAttributes& UsableComponent::Attributes() const
{
    return AttributesOf(GetItem());
}

bool UsableComponent::IsUnlocked() const
{
    const cGameItem* player = GetSimulation().GetPlayerItem();
    return unlock && player && player->GetInventory() && player->GetInventory()->IsUnlocked(unlock);
}

void UsableComponent::UpdateUser()
{
    cGameItem* usable = GetUsableItem();
    if (usable)
        TrackUse(*usable);
    if (!usable || !inUse)
        SetCurrentUsable(FindBestUsable(GetItem()));
}

void UsableComponent::TrackUse(cGameItem& usable)
{
    UsableComponent& other = *usable.GetUsable();
    const bool wasInUse = std::exchange(inUse, GetItem().HasStateTag("using"_hash));
    if (inUse && !wasInUse)
    {
        other.StopEffects();
        if (!std::exchange(other.beingUsed, true))
            usable.SendStateGraphEvent(mouseOver ? "startusingmouseover"_hash : "startusing"_hash);
    }
    else if (wasInUse && !inUse && std::exchange(other.beingUsed, false))
        usable.SendStateGraphEvent("stopusing"_hash);

    if (inUse)
    {
        FaceEachOther(usable);
        StartIncrementMove(usable);
    }
}

void UsableComponent::Select(cGameItem& usable)
{
    usable.GetUsable()->StartEffects(Attributes(), false);
    usable.GetUsable()->user = GetItem().GetId();
    FaceEachOther(usable);
    StartIncrementMove(usable);
    usable.SendStateGraphEvent("onusableselected"_hash);
    GetItem().SendStateGraphEvent("onusableselected"_hash);
}

void UsableComponent::Deselect(cGameItem& usable)
{
    usable.GetUsable()->StopEffects();
    usable.GetUsable()->user = kNoItem;
    if (AttributesOf(usable).tetherUser && GetItem().GetPhysics())
        GetItem().GetPhysics()->DropOwnTether();
    usable.SendStateGraphEvent("onusableunselected"_hash);
    GetItem().SendStateGraphEvent("onusableunselected"_hash);
}

/// Using put the highlight out.
void UsableComponent::RestoreHighlight(cGameItem& usable)
{
    if (inUse || usable.GetUsable()->highlighted || GetItem().HasStateTag("using"_hash))
        return;
    usable.GetUsable()->StartEffects(Attributes(), mouseOver);
    usable.SendStateGraphEvent(MouseEvent(mouseOver));
}

void UsableComponent::FaceEachOther(cGameItem& usable) const
{
    TurnIfTagged(GetItem(), "turntofaceusable"_hash, usable);
    TurnIfTagged(usable, "turntofaceuser"_hash, GetItem());
}

/// This item is the one that drives the block: its user, or the block itself.
void UsableComponent::StartIncrementMove(cGameItem& block) const
{
    const sUsableAttributes& attributes = AttributesOf(block);
    cPhysicsComponent* physics = block.GetPhysics();
    if (!attributes.moveByIncrement || attributes.increment.length == 0.0f || !physics ||
        physics->GetMotionController())
        return;
    const cPhysicsComponent* driver = GetItem().GetPhysics();
    if (driver && driver->IsMoveActive() && driver->GetContactKind() != ContactKind::Air)
        return;
    if (std::abs(physics->Body().groundSpeed) > HorizIncrementMotionController::kRestSpeed)
        physics->SetMotionController(std::make_unique<HorizIncrementMotionController>(attributes.increment));
}

void UsableComponent::StartEffects(const sUsableAttributes& userAttributes, bool pointerOver)
{
    const sUsableAttributes& own = Attributes();
    sEffectSpawnParams request;
    request.effect = pointerOver ? OwnOr(own.mouseOverEffect, userAttributes.mouseOverEffect)
                                 : OwnOr(own.effect, userAttributes.effect);
    request.attachment = GetItem().GetTransform();
    request.local = Matrix23::Translation(own.effectOffset);
    request.ownerId = GetItem().GetId();
    request.layer = DrawLayer::Front;
    request.follow = true;

    SimExternalInterface* external = GetSimulation().GetExternalInterface();
    if (request.effect && !std::exchange(highlighted, true) && external)
        effect = external->SpawnEffect(request);

    if (pegEffect || !external)
        return;
    pegEffect = OwnOr(own.pegEffect, userAttributes.pegEffect);
    if (pegEffect)
        external->AddPegEffect(PEGCategory::Item, {GetItem().GetId()}, pegEffect);
}

void UsableComponent::StopEffects()
{
    SimExternalInterface* external = GetSimulation().GetExternalInterface();
    if (external && effect != kNoEffect)
        external->StopEffect(effect, true);
    if (external && pegEffect)
        external->RemovePegEffect(PEGCategory::Item, {GetItem().GetId()}, pegEffect);
    highlighted = false;
    effect = kNoEffect;
    pegEffect = {};
}

} // namespace Sim
