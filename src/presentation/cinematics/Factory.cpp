#include "presentation/cinematics/Factory.h"

#include "presentation/cinematics/PlayMovieAction.h"
#include "presentation/cinematics/SoundActions.h"
#include "sim/core/SimEvents.h"
#include "sim/core/Simulation.h"
#include "util/Log.h"

namespace Presentation
{
namespace
{

struct SimEventActionDefinition final : InstantActionDefinition
{
    cHashedString event;

    void ReadBody(BinaryReader& reader) override
    {
        event = cHashedString(ReadShortString(reader, kMaxEventNameLength));
    }

    void Run(const sActionContext& context, bool) const override
    {
        LogInfo(LogChannel::Game, "[Choreographer] SimEventAction: Triggering sim event with hash %d.",
                static_cast<std::int32_t>(event.value));
        if (Sim::cSimulation* simulation = context.stage ? context.stage->GetSimulation() : nullptr)
            simulation->SendEvent(Sim::cGenericEvent(*simulation, Sim::kNoItem, {}, event));
    }
};

} // namespace

Factory::Factory()
{
    Register<PlayMovieActionDefinition>("PlayMovie"_hash);
    Register<SimEventActionDefinition>("SimEvent"_hash);
    RegisterSoundActions(*this);
}

} // namespace Presentation
