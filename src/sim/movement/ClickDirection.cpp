#include "sim/movement/ClickDirection.h"

#include "sim/combat/CombatAttributes.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "sim/movement/AcrobaticsComponent.h"
#include "sim/movement/GrappleComponent.h"
#include "sim/movement/UsableComponent.h"
#include "sim/perception/StealthComponent.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/stategraph/StateGraphInstanceState.h"
#include "util/Math.h"

#include <cmath>

namespace Sim
{
namespace
{

constexpr cHashedString kAimBaseHeightParam{0x11313AC1};
constexpr std::int32_t kWalkLevel = 2;
constexpr std::int32_t kFullLevel = 3;

// Far from the character, clicks fall into sectors: level up to 20 degrees, diagonal up to 80, then vertical.
// Near it the sectors would be too thin to hit, so there they are strips as wide as the dead zone.
constexpr float kDeadZone = 60.0f;
constexpr float kLevelSector = Math::Radians(20.0f);
constexpr float kDiagonalSector = Math::Radians(80.0f);
constexpr float kVerticalStrip = 10.579618f; // kDeadZone / tan(kDiagonalSector)
constexpr float kNearField = 164.84865f;     // kDeadZone / tan(kLevelSector)

sClickDirection Ahead(const cGameItem& item)
{
    return {{0, item.IsFacingRight() ? 0.0f : Math::kPi}};
}

sClickDirection Behind(const cGameItem& item, std::int32_t level, bool turnFirst)
{
    return {{level, item.IsFacingRight() ? Math::kPi : 0.0f}, turnFirst};
}

sClickDirection Diagonal(Vect2 offset)
{
    return {{kFullLevel, std::copysign(Math::Radians(offset.x > 0.0f ? 50.0f : 130.0f), offset.y)}};
}

bool IsCarrying(const cGameItem& item)
{
    return item.GetGrapple() && item.GetGrapple()->HasGrapplee();
}

bool HasSomethingToThrow(const cGameItem& item)
{
    const cPlayerInventoryComponent* inventory = item.GetInventory();
    const cHashedString selected = inventory ? inventory->GetSelectedItem() : cHashedString{};
    return selected && (inventory->GetItemCount(selected) > 0 || inventory->HasInfiniteAmmo(selected));
}

bool IsOccupied(const cGameItem& item)
{
    const StealthComponent* stealth = item.GetStealth();
    return (item.GetUsable() && item.GetUsable()->IsInUse()) ||
           (stealth && (stealth->IsHidden() || stealth->HasKillTarget()));
}

/// From the aim base to the pointer, with x to the right, allowing for the body's lean.
Vect2 OffsetFromAimBase(const cGameItem& item, Vect2 pointer)
{
    Vect2 offset = pointer - item.GetPosition();
    if (item.IsFacingRight())
        offset.x = -offset.x;
    offset = item.GetTransform().TransformVector(offset);

    const auto& combat = item.GetAttributes().combat;
    float base = combat ? combat->aimBasePos.y : 0.0f;
    if (item.GetStateGraph())
        base = item.GetStateGraph()->GetStateParam(kAimBaseHeightParam, base);
    return {-offset.x, offset.y - base};
}

sClickDirection DirectNearAttack(const cGameItem& item, Vect2 offset, bool inFront)
{
    const bool level = std::abs(offset.y) <= kDeadZone;
    if (!level && std::abs(offset.x) <= kVerticalStrip)
        return {{kFullLevel, std::copysign(Math::kPi / 2.0f, offset.y)}};
    if (!inFront)
        return Behind(item, kFullLevel, true);
    return level ? Ahead(item) : Diagonal(offset);
}

sClickDirection DirectFarAttack(const cGameItem& item, Vect2 offset, bool inFront)
{
    const float size = std::abs(offset.Angle());
    if (kDiagonalSector <= size && size <= Math::Radians(100.0f))
        return {{kFullLevel, offset.Angle()}};
    if (!inFront)
        return Behind(item, kFullLevel, true);
    return kLevelSector < size && size < Math::Radians(160.0f) ? Diagonal(offset) : Ahead(item);
}

} // namespace

std::optional<sClickDirection> DirectThrowClick(const cGameItem& item, Vect2 pointer)
{
    const cAcrobaticsComponent* acrobatics = item.GetAcrobatics();
    const ContactKind contact = item.GetPhysics()->GetContactKind();
    const bool falling = contact == ContactKind::Air && !(acrobatics && acrobatics->IsSwinging());
    if (contact == ContactKind::Wall || falling || !HasSomethingToThrow(item))
        return std::nullopt;
    if (item.GetPhysics()->IsFacingPoint(pointer))
        return Ahead(item);
    const bool cannotTurn = IsCarrying(item) || (acrobatics && acrobatics->IsDangling());
    return Behind(item, kWalkLevel, !cannotTurn);
}

std::optional<sClickDirection> DirectAttackClick(const cGameItem& item, Vect2 pointer)
{
    if (item.GetPhysics()->GetContactKind() != ContactKind::Ground)
        return std::nullopt;
    const bool inFront = item.GetPhysics()->IsFacingPoint(pointer);
    if (IsCarrying(item))
        return inFront ? Ahead(item) : Behind(item, kWalkLevel, false);

    const Vect2 offset = OffsetFromAimBase(item, pointer);
    if (IsOccupied(item) || offset.LengthSq() <= kDeadZone * kDeadZone)
        return std::nullopt;
    return std::abs(offset.x) <= kNearField ? DirectNearAttack(item, offset, inFront)
                                            : DirectFarAttack(item, offset, inFront);
}

} // namespace Sim
