#include "input/RumbleStack.h"
#include "presentation/cinematics/Factory.h"
#include "sim/core/Simulation.h"
#include "util/BinaryReader.h"
#include "util/Log.h"

namespace Presentation
{
namespace
{

/// Far from the ids of the simulation's rumbles, so that neither replaces the other's.
constexpr std::uint32_t kFirstRumbleId = 20100218;

struct ControllerRumbleActionDefinition final : InstantActionDefinition
{
    float duration = 0.0f;
    float magnitude = 0.0f;

    void ReadBody(BinaryReader& reader) override
    {
        duration = reader.ReadFiniteF32();
        magnitude = reader.ReadFiniteF32();
    }

    void Run(const sActionContext& context, bool) const override
    {
        static std::uint32_t nextId = kFirstRumbleId;
        LogInfo(LogChannel::Game,
                "[Choreographer] ControllerRumbleAction: Rumbling all controllers for %fs with magnitude %f.", duration,
                magnitude);
        Input::sRumble rumble;
        rumble.duration = duration;
        rumble.envelope.keys = {{0.0f, magnitude}, {1.0f, magnitude}};
        if (context.host)
            context.host->AddRumble(rumble, nextId++);
    }
};

/// Files may hold it, but only the layouts of movies hide the HUD.
struct HideHudActionDefinition final : InstantActionDefinition
{
    void ReadBody(BinaryReader& reader) override { reader.ReadBool(); }
    void Run(const sActionContext&, bool) const override {}
};

struct PauseSimActionDefinition final : InstantActionDefinition
{
    bool pause = false;

    void ReadBody(BinaryReader& reader) override { pause = reader.ReadBool(); }

    void Run(const sActionContext& context, bool reverting) const override
    {
        if (!context.host)
            return;
        const bool pausing = pause != reverting;
        LogInfo(LogChannel::Game, "[Choreographer] PauseSimAction: %s simulation.", pausing ? "Pausing" : "Unpausing");
        context.host->PauseGame(pausing);
    }
};

struct QuitLevelActionDefinition final : InstantActionDefinition
{
    std::int32_t result = Sim::sLevelResult::kRunning;

    void ReadBody(BinaryReader& reader) override { result = reader.ReadI32(); }

    void Run(const sActionContext& context, bool) const override
    {
        if (!context.host)
            return;
        Sim::cSimulation& simulation = context.host->GetRunningSimulation();
        if (const Sim::sLevelResult& earlier = simulation.State().result; earlier.IsOver())
            return LogInfo(LogChannel::Game,
                           "[Choreographer] QuitLevelAction: Game is already over due to result: %d. Skipping action.",
                           earlier.result);
        LogInfo(LogChannel::Game, "[Choreographer] QuitLevelAction: Quitting level with result: %d", result);
        simulation.EndLevel(result);
    }
};

} // namespace

GameCinematicFactory::GameCinematicFactory()
{
    Register<ControllerRumbleActionDefinition>("ControllerRumble"_hash);
    Register<HideHudActionDefinition>("HideHUD"_hash);
    Register<PauseSimActionDefinition>("PauseSim"_hash);
    Register<QuitLevelActionDefinition>("QuitLevel"_hash);
}

} // namespace Presentation
