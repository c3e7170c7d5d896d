// The component's frame and its named values. The two kinds of hold are in AcrobaticsShimmy.cpp and
// AcrobaticsSwing.cpp.
#include "sim/movement/AcrobaticsComponent.h"

#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/Snapshot.h"
#include "sim/movement/AcrobaticsAttributes.h"
#include "sim/physics/PhysicsComponent.h"
#include "util/Math.h"
#include "util/StringUtil.h"

namespace Sim
{
namespace
{

constexpr cHashedString kAtLadderTop{0x648EFC94};
constexpr cHashedString kAtLadderBottom{0xB963E490};
constexpr cHashedString kCanDangle{0xA5CF1782};
constexpr cHashedString kCanDangleFromTarget{0xF853B4AC};
constexpr cHashedString kGrabbedRising{0x4992B816};

bool NothingDangles(const sSwingPoint* point)
{
    return point && point->hanger == kNoItem;
}

std::string PointText(Vect2 point)
{
    return Util::Format("(%2.2f,%2.2f)", point.x, point.y);
}

} // namespace

cAcrobaticsComponent::cAcrobaticsComponent(cGameItem& owner) : cGameItemComponent(owner), rope(owner) {}

void cAcrobaticsComponent::Update(float dt)
{
    if (!GetItem().GetPhysics())
        return;

    if (IsShimmying())
        UpdateShimmy(dt);
    if (CanStartShimmy())
        TryGrabShimmy();

    if (IsSwinging())
        UpdateSwing(dt);
    if (CanStartSwing())
        TryGrabSwingPoint();

    if (!Attributes().grappleRopeEffect.IsEmpty())
        rope.UpdateRope(Attributes());
}

void cAcrobaticsComponent::OnItemDestroyed()
{
    // Or the point would count as taken for ever.
    if (sSwingPoint* point = GetSwingPoint(); point && point->hanger == GetItem().GetId())
        point->hanger = kNoItem;
}

bool cAcrobaticsComponent::QueryBool(cHashedString key, cHashedString tag, bool& out) const
{
    const auto answer = [&](const auto* node) {
        out = node && node->tags.Contains(tag);
        return true;
    };
    switch (key.value)
    {
    case ("shimmytag"_hash).value:
        return answer(GetShimmyNode());
    case ("currentswingpointtag"_hash).value:
        return answer(GetSwingPoint());
    case ("targetswingpointtag"_hash).value:
        return answer(GetTargetSwingPoint());
    default:
        return false;
    }
}

bool cAcrobaticsComponent::GetValue(cHashedString key, sValue& out) const
{
    switch (key.value)
    {
    case ("isshimmying"_hash).value:
        return Answer(out, IsShimmying());
    case ("onverticalshimmy"_hash).value:
        return Answer(out, GetShimmyNode() && GetShimmyNode()->IsVertical());
    case kAtLadderTop.value:
        return Answer(out, IsAtLadderEnd(true));
    case kAtLadderBottom.value:
        return Answer(out, IsAtLadderEnd(false));
    case ("canshimmyforward"_hash).value:
        return Answer(out, CanMoveAlongShimmy());
    case ("getshimmyangle"_hash).value:
        return Answer(out, GetShimmyAngle());
    case ("isswinging"_hash).value:
        return Answer(out, IsSwinging());
    case ("swingpointonwall"_hash).value:
        return Answer(out, GetSwingPoint() && GetSwingPoint()->onWall);
    case kCanDangle.value:
        return Answer(out, CanDangle());
    case ("hastargetswingpoint"_hash).value:
        return Answer(out, GetTargetSwingPoint() != nullptr);
    case kCanDangleFromTarget.value:
        return Answer(out, NothingDangles(GetTargetSwingPoint()));
    case ("angletotargetswingpoint"_hash).value:
        return Answer(out, GetAngleToTarget());
    case kGrabbedRising.value:
        return Answer(out, grabbedRising);
    case ("dangledistance"_hash).value:
        return Answer(out, dangleDistance);
    case ("atmindangledistance"_hash).value:
        return Answer(out, Math::IsNearZero(dangleDistance - Attributes().minDangleDistance));
    case ("atmaxdangledistance"_hash).value:
        return Answer(out, Math::IsNearZero(dangleDistance - Attributes().maxDangleDistance));
    default:
        return false;
    }
}

void cAcrobaticsComponent::AppendDebugText(cStringBuilder& text) const
{
    if (!IsShimmying() && !IsSwinging())
        return;

    text.Append("Acrobatics: ");
    if (const sShimmyNode* node = GetShimmyNode())
    {
        text.Append("ShimmyID:").AppendInt(shimmyId).Append(node->IsVertical() ? "(V) " : "(H) ");
        text.Append("P:").AppendFloat(shimmyPosition).Append(" O:").Append(PointText(GetShimmyOffset())).Append(" ");
    }
    if (IsSwinging())
    {
        text.Append("SwingID:").AppendInt(swingId);
        const sSwingPoint* point = GetSwingPoint();
        text.Append(point ? " P:" + PointText(point->position) + " O:" + PointText(GetSwingGrabOffset()) + " "
                          : "(missing) ");
    }
    text.Append("\n");
}

void cAcrobaticsComponent::SaveState(QuickSave::sItemSnapshot& record) const
{
    record.swingId = swingId;
}

void cAcrobaticsComponent::RestoreState(const QuickSave::sItemSnapshot& record)
{
    if (const sSwingPoint* point = FindSwingPoint(GetSimulation(), record.swingId))
        GrabSwingPoint(*point);
}

bool cAcrobaticsComponent::CanDangle() const
{
    return NothingDangles(GetSwingPoint());
}

const sAcrobaticsAttributes& cAcrobaticsComponent::Attributes() const
{
    return *GetItem().GetAttributes().acrobatics;
}

cPhysicsComponent& cAcrobaticsComponent::Physics() const
{
    return *GetItem().GetPhysics();
}

bool cAcrobaticsComponent::IsFreeInAir() const
{
    return !Physics().AreContactEventsSuppressed() && Physics().GetContactKind() == ContactKind::Air &&
           !GetItem().HasStateTag("hit"_hash) && !GetItem().HasStateTag("attacking"_hash);
}

} // namespace Sim
