#include "sim/core/Simulation.h"

#include "sim/core/GameItemRegistry.h"
#include "sim/core/LevelData.h"
#include "sim/core/LevelStartParams.h"
#include "sim/core/SimEventManager.h"
#include "sim/output/SimExternalInterface.h"
#include "sim/output/UIEvents.h"
#include "sim/scripting/NestingGuard.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <cmath>

namespace Sim
{

namespace
{

constexpr cHashedString kPhysicsWorld = "PhysicsWorld"_hash;

} // namespace

cSimulation::cSimulation(const LevelData& levelData, const sLevelStartParams& startParams,
                         SimExternalInterface* presentation)
    : level(&levelData), params(std::make_unique<sLevelStartParams>(startParams)), external(presentation),
      levelBounds(levelData.bounds), controllers(kControllerCount), events(std::make_unique<cSimEventManager>()),
      registry(std::make_unique<cGameItemRegistry>(*this))
{
}

cSimulation::~cSimulation()
{
    // The presentation may be gone already, and has no use for the goodbyes.
    external = nullptr;
    itemEventObserver = nullptr;
    DestroyWorld();
}

void cSimulation::Start()
{
    if (params->snapshot && RestoreState(*params->snapshot))
        return;
    Reset();
    Populate();
    registry->Flush();
    registry->ResetComponentStates();
    SendCommentarySwitch();
}

/// Leaves a started level with nothing in it.
void cSimulation::Reset()
{
    DestroyWorld();
    state = {};
    ComputeLevelBounds();
    registry = std::make_unique<cGameItemRegistry>(*this);
    if (external)
        external->StartLevel();
    CreateManagers();
    for (const sComponentEntry& entry : components)
        entry.component->OnLevelStart();
    for (const sComponentEntry& entry : components)
        entry.component->OnLevelStarted();
}

void cSimulation::DestroyWorld()
{
    registry->DestroyAll();
    players.clear();
    managers = {};
    while (!components.empty())
        components.pop_back();
}

void cSimulation::Step()
{
    const StateLoopReportScope reportLoops(*this);
    registry->Flush();
    AdvanceClock();
    const float dt = GetStepSeconds();

    for (const sComponentEntry& entry : components)
        entry.component->PreUpdate();
    if (cSimComponent* world = GetComponent(kPhysicsWorld))
        world->Update(dt);
    registry->PreUpdate();
    registry->Update(dt);
    for (const sComponentEntry& entry : components)
        if (entry.key != kPhysicsWorld)
            entry.component->Update(dt);
    registry->PostUpdate();
    for (const sComponentEntry& entry : components)
        entry.component->PostUpdate();

    registry->Flush();
}

void cSimulation::AdvanceClock()
{
    const float gap = state.targetTimeScale - state.timeScale;
    state.timeScale = std::abs(gap) <= state.timeScaleStep ? state.targetTimeScale
                                                           : state.timeScale + std::copysign(state.timeScaleStep, gap);
    const float dt = GetStepSeconds();
    ++state.tickCount;
    state.time.Advance(dt);
    state.timeStop = std::max(0.0f, state.timeStop - dt);
    state.counters.Update(dt);
    persistentCounters.Update(dt);
}

void cSimulation::SetTimeScale(float target, float seconds)
{
    state.targetTimeScale = std::max(0.0f, target);
    if (seconds > 0.0f)
        state.timeScaleStep = std::abs(state.targetTimeScale - state.timeScale) * (kTickSeconds / seconds);
    else
        state.timeScale = state.targetTimeScale;
}

void cSimulation::OnDefinitionsReloaded()
{
    for (const sComponentEntry& entry : components)
        entry.component->OnDefinitionsReloaded();
    for (const cGameItem* item : registry->GetActiveItems())
        for (cGameItemComponent* component : item->GetComponents())
            component->OnAttributesReloaded();
}

bool cSimulation::IsLevelModeSet() const
{
    return params->playMode == PlayMode::NewGamePlus;
}

void cSimulation::AddScore(std::int32_t points, Vect2 position, const LocString& reason, bool show)
{
    cScoreChangedEvent event;
    event.oldScore = state.record.score;
    event.oldMultiplier = state.record.multiplier;
    AdvanceScoreCounter(state.record, points);
    event.newScore = state.record.score;
    event.newMultiplier = state.record.multiplier;
    event.reason = reason;
    event.position = position;
    event.shownPoints = show ? points : 0;
    if (show || event.newScore != event.oldScore || event.newMultiplier != event.oldMultiplier)
        SendExternalEvent(event);
}

void cSimulation::SetCommentaryEnabled(bool enabled)
{
    commentaryEnabled = enabled;
    SendCommentarySwitch();
}

/// The screens set the switch before the level starts, and a start or a restore makes the items anew.
void cSimulation::SendCommentarySwitch() const
{
    std::vector<cGameItem*> markers;
    registry->FindAllByTag("commentary"_hash, markers);
    for (cGameItem* marker : markers)
        marker->SendStateGraphEvent(commentaryEnabled ? "onshowcommentary"_hash : "onhidecommentary"_hash);
}

void cSimulation::SetLevelBounds(const AABB& bounds)
{
    levelBounds = bounds;
    ownLevelBounds = false;
}

void cSimulation::ComputeLevelBounds()
{
    levelBounds = level->bounds;
    ownLevelBounds = true;
}

const Input::sControllerState& cSimulation::GetController(std::int32_t controllerId) const
{
    static constexpr Input::sControllerState kAtRest;
    const auto index = static_cast<std::size_t>(controllerId);
    return index < controllers.size() ? controllers[index] : kAtRest;
}

void cSimulation::SetController(std::int32_t controllerId, const Input::sControllerState& record)
{
    if (const auto index = static_cast<std::size_t>(controllerId); index < controllers.size())
        controllers[index] = record;
}

Vect2 cSimulation::WindowToViewport(Vect2 pixel) const
{
    const auto fraction = [](float offset, float size) {
        return size > 0.0f ? std::clamp(offset / size, 0.0f, 1.0f) : 0.0f;
    };
    const Vect2 offset = pixel - viewport.origin;
    return {fraction(offset.x, viewport.size.x), 1.0f - fraction(offset.y, viewport.size.y)};
}

cGameItem* cSimulation::FindGameItem(ItemId id) const
{
    return registry->FindById(id);
}

cGameItem* cSimulation::GetPlayerItem(std::size_t index) const
{
    return index < players.size() ? FindGameItem(players[index]) : nullptr;
}

bool cSimulation::IsPlayerItem(ItemId id) const
{
    return std::ranges::find(players, id) != players.end();
}

void cSimulation::AddPlayer(cGameItem& item)
{
    const auto number = static_cast<std::int32_t>(players.size());
    players.push_back(item.GetId());
    item.State().playerNumber = number;
    item.State().team = Team::Player;
    item.SetControllerId(number);
}

void cSimulation::SendEvent(const cSimEvent& event) const
{
    events->Send(event);
}

void cSimulation::SendExternalEvent(const cSimExternalEvent& event) const
{
    if (external)
        external->HandleExternalEvent(event);
}

cSimComponent* cSimulation::GetComponent(cHashedString key) const
{
    const auto entry = std::ranges::find(components, key, &sComponentEntry::key);
    return entry == components.end() ? nullptr : entry->component.get();
}

void cSimulation::AddComponent(cHashedString key, std::unique_ptr<cSimComponent> component)
{
    components.push_back({key, std::move(component)});
}

bool cSimulation::QueryBool(cHashedString key, cHashedString argument, bool& out) const
{
    return std::ranges::any_of(components, [&](auto& entry) { return entry.component->QueryBool(key, argument, out); });
}

bool cSimulation::GetValue(cHashedString key, sValue& out) const
{
    return std::ranges::any_of(components, [&](auto& entry) { return entry.component->GetValue(key, out); });
}

bool cSimulation::SetValue(cHashedString key, const sValue& value)
{
    return std::ranges::any_of(components, [&](auto& entry) { return entry.component->SetValue(key, value); });
}

void cSimulation::AppendDebugText(cStringBuilder& text) const
{
    for (const sComponentEntry& entry : components)
        entry.component->AppendDebugText(text);
}

} // namespace Sim
