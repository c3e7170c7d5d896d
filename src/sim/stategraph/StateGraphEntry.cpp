// How an instance changes state, and where its animation's symbols are.

#include "animation/Animation.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/movement/GrappleComponent.h"
#include "sim/output/RenderPackets.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/scripting/NestingGuard.h"
#include "sim/stategraph/StateGraph.h"
#include "sim/stategraph/StateGraphInstanceState.h"

namespace StateGraph
{

/// On leaving a state with this tag, the item moves so that its grapple node stays where it is in the world.
constexpr cHashedString kAnchoringTag{0x4F1858A5};

bool cStateGraphInstanceState::GoToState(sTransitionResult transition)
{
    const Sim::NestingGuard<Sim::Nesting::RunningGraphs> nesting;
    const cState* next = transition.destination ? FindState(transition.destination) : nullptr;
    if (!next || nesting.IsTooDeep())
        return false;

    const bool anchored = GetItem().GetAttributes().grapple && GetItem().GetPhysics() && HasTag(kAnchoringTag);
    const bool isNewState = next->id != currentState;
    LeaveState();
    const sAnchor anchor = anchored ? TakeAnchor() : sAnchor{};
    const sSubState& entered = BeginState(*next);
    if (isNewState)
        totalTime = 0.0f;
    if (anchored)
        ReturnToAnchor(anchor);

    Sim::ExecuteActionList(entered.onEnter, context);
    if (isNewState)
        Sim::ExecuteActionList(entered.onNewEnter, context);
    GetItem().ResetComponentStates();
    pendingTime = 0.0f;
    wakeTime = 0.0f;

    if (EvaluateTransitionList(entered.startTransitions, *this, context, transition) &&
        transition.destination != currentState)
        GoToState(transition);
    return true;
}

void cStateGraphInstanceState::LeaveState()
{
    if (!SubState())
        return;
    Sim::ExecuteActionList(subState->onExit, context);
    GetItem().CancelComponentStates();
}

const sSubState& cStateGraphInstanceState::BeginState(const cState& next)
{
    if (next.startState)
        restoreState = next.startState;
    // Chosen while the old state still stands, so that conditions can ask where the item comes from.
    const sSubState& chosen = next.PickSubstate(context);

    currentState = next.id;
    state = &next;
    subState = &chosen;
    subStateIndex = std::uint32_t(&chosen - next.subStates.data());
    stateTime = 0.0f;
    tagsValid = false;
    symbolCache.clear();
    ++entryCount;
    return chosen;
}

cStateGraphInstanceState::sAnchor cStateGraphInstanceState::TakeAnchor() const
{
    const cHashedString symbol = GetItem().GetAttributes().grapple->grappleNode;
    Matrix23 transform = GetItem().GetTransform();
    GetSymbolTransform(symbol, 0, Sim::sBoneRef::kAnySlot, transform);
    return {symbol, transform.GetTranslation(), transform.TransformVector({1.0f, 0.0f}).x > 0.0f};
}

void cStateGraphInstanceState::ReturnToAnchor(const sAnchor& anchor)
{
    Vect2 symbolPosition;
    if (!GetSymbolPosition(anchor.symbol, 0, Sim::sBoneRef::kAnySlot, symbolPosition))
        return;

    Sim::cPhysicsComponent& physics = *GetItem().GetPhysics();
    physics.SetPosition(physics.GetPosition() + (anchor.position - symbolPosition), true);
    const bool onWall = physics.GetContactKind() == Sim::ContactKind::Wall;
    physics.SetFacingRight(onWall ? physics.GetGroundNormal().x < 0.0f : anchor.facesRight);
    symbolCache.clear();
}

bool cStateGraphInstanceState::GetSymbolTransform(cHashedString symbol, std::uint32_t skip, std::uint8_t slot,
                                                  Matrix23& transform) const
{
    const Sim::cGameItem& item = GetItem();
    if (!symbol)
    {
        transform = item.GetTransform();
        return item.GetPhysics() != nullptr;
    }

    for (const sCachedSymbol& cached : symbolCache)
        if (cached.symbol == symbol && cached.skip == skip && cached.slot == slot)
        {
            transform = cached.transform;
            return true;
        }

    const Animation::cAnimation* animation = item.GetCurrentAnim();
    if (!animation)
    {
        transform = item.GetTransform();
        return false;
    }

    const auto params =
        Animation::sAnimParams::AtTime(GetStateAnim(), GetTimeInState(), GetStatePlaymode(), item.GetTransform());
    if (!animation->FindSymbolTransform(params, symbol, int(skip), slot, &item.GetRenderState().overrides, transform))
        return false;
    symbolCache.push_back({symbol, skip, slot, transform});
    return true;
}

bool cStateGraphInstanceState::GetSymbolPosition(cHashedString symbol, std::uint32_t skip, std::uint8_t slot,
                                                 Vect2& position) const
{
    Matrix23 transform;
    const bool found = GetSymbolTransform(symbol, skip, slot, transform);
    position = found && symbol ? transform.GetTranslation() : GetItem().GetPosition();
    return found;
}

} // namespace StateGraph
