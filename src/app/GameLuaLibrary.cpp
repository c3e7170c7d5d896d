#include "app/GameLuaLibrary.h"

#include "sim/core/Simulation.h"
#include "sim/game/DebugStepCheckpoint.h"
#include "sim/perception/LightManager.h"
#include "sim/perception/SensoryManager.h"
#include "sim/scripting/ExplorationManager.h"
#include "util/Log.h"
#include "util/LuaObject.h"
#include "util/StartupOptions.h"

namespace
{

using Sim::cSimulation;

Vect2 ReadPoint(const LuaObject& arguments)
{
    return {arguments.GetOr(1, 0.0f), arguments.GetOr(2, 0.0f)};
}

template <cHashedString Component>
void ToggleDebug(cSimulation& simulation, const LuaObject&)
{
    if (Sim::cSimComponent* component = simulation.GetComponent(Component))
        component->SetDebugEnabled(!component->IsDebugEnabled());
}

void CheckLit(cSimulation& simulation, const LuaObject& arguments)
{
    const Vect2 point = ReadPoint(arguments);
    if (const Sim::cLightManager* lights = simulation.GetLightManager())
        LogInfo(LogChannel::Game, "(%.2f, %.2f) is %d", point.x, point.y, static_cast<int>(lights->IsLit(point)));
}

/// AddInterestSource(x, y, radius)
void AddInterestSource(cSimulation& simulation, const LuaObject& arguments)
{
    Sim::sInterestSource source;
    source.position = ReadPoint(arguments);
    arguments.Get(3, source.radius);
    source.maxDistance = source.radius;
    if (Sim::cSensoryManager* senses = simulation.GetSensoryManager())
        senses->AddInterestSource(std::move(source));
}

void RevealMap(cSimulation& simulation, const LuaObject&)
{
    if (Sim::ExplorationManager* exploration = simulation.GetExplorationManager())
        exploration->MarkWholeLevel();
}

template <Sim::CheckpointStep Step>
void StepCheckpoint(cSimulation& simulation, const LuaObject&)
{
    Sim::DebugStepCheckpoint(simulation, Step);
}

} // namespace

LuaLibrary MakeGameLuaLibrary(std::function<cSimulation*()> findSimulation)
{
    const auto inLevel = [&](void (*command)(cSimulation&, const LuaObject&)) {
        return [findSimulation, command](const LuaObject& arguments) {
            if (cSimulation* simulation = findSimulation())
                command(*simulation, arguments);
        };
    };
    return {
        {"ToggleGodMode", [](const LuaObject&) { Sim::g_GodMode = !Sim::g_GodMode; }},
        {"ToggleInvisibility", [](const LuaObject&) { StartupOptions().invisible = !StartupOptions().invisible; }},
        {"UnlockAll", [](const LuaObject&) { StartupOptions().unlockEverything = true; }},
        {"ResetUnlocks", [](const LuaObject&) { StartupOptions().unlockEverything = false; }},
        {"TogglePhysicsDebug", inLevel(ToggleDebug<"PhysicsWorld"_hash>)},
        {"ToggleLightingDebug", inLevel(ToggleDebug<"LightManager"_hash>)},
        {"CheckLit", inLevel(CheckLit)},
        {"AddInterestSource", inLevel(AddInterestSource)},
        {"RevealMap", inLevel(RevealMap)},
        {"NextCheckpoint", inLevel(StepCheckpoint<Sim::CheckpointStep::Next>)},
        {"PreviousCheckpoint", inLevel(StepCheckpoint<Sim::CheckpointStep::Previous>)},
    };
}
