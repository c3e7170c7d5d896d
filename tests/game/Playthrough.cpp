#include "game/Playthrough.h"

#include "session/GameSimInterface.h"
#include "sim/core/Simulation.h"
#include "sim/output/SoundEvents.h"
#include "support/sim/StateHash.h"

Playthrough::Playthrough(TestGame::Graphics graphics)
    : game(graphics), pilot(game.Simulation(), [this](const Input::sControllerState& record) { Step(record); }),
      route(MakeCourse())
{
    Observe();
}

Playthrough::Playthrough(const sLevelStartParams& params, bool commentary)
    : game(params, commentary),
      pilot(game.Simulation(), [this](const Input::sControllerState& record) { Step(record); }), route(MakeCourse())
{
    Observe();
}

sCourse Playthrough::MakeCourse()
{
    return {pilot, [this](std::string_view name) -> Sim::cGameItem& { return game.Item(name); },
            [this] { game.PressEscape(); }, [this] { return game.Game().HasEnded(); }};
}

void Playthrough::Observe()
{
    game.Simulation().SetItemEventObserver([this](const Sim::cGameItem&, cHashedString event) { ++events[event]; });
    game.Game().GetSimInterface().SetEventObserver([this](const auto& event) { OnExternalEvent(event); });
}

Playthrough::~Playthrough()
{
    game.Unload(); // While the records that it reports to are still there.
}

void Playthrough::Step(const Input::sControllerState& controller)
{
    game.Step(controller);
    hashes.push_back(HashState(game.Simulation()));
    game.DrawNowAndThen(hashes.size(), "");
}

void Playthrough::OnExternalEvent(const Sim::cSimExternalEvent& event)
{
    if (const auto* music = event.As<Sim::cMusicEvent>(); music && music->command == Sim::MusicCommand::Play)
        if (!music->name.empty() && (cues.empty() || cues.back() != music->name))
            cues.push_back(music->name);
    if (const auto* sound = event.As<Sim::cSoundEvent>(); sound && sound->command == Sim::SoundCommand::PlaySpeech)
        lines.push_back(sound->name);
}
