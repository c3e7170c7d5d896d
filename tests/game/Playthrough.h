#pragma once

#include "game/campaignrun/FoundryRoute.h"
#include "support/game/Pilot.h"
#include "support/game/TestGame.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct sLevelStartParams;

/// The foundry, played stretch by stretch through controller records with no screens, with a record of what
/// happened.
class Playthrough
{
public:
    explicit Playthrough(TestGame::Graphics graphics = TestGame::Graphics::Off);
    /// Started as a run of the campaign was: from its start parameters, with its commentary switch.
    Playthrough(const sLevelStartParams& params, bool commentary);
    ~Playthrough();

    /// How often any item was given the event.
    int Count(cHashedString event) { return events[event]; }

    TestGame game;
    Pilot pilot;
    /// Each stretch begins where the one before it ends, and is played unseen.
    FoundryRoute route;
    std::vector<std::uint64_t> hashes; ///< Of the state after each tick.
    std::vector<std::string> cues;     ///< Each change of music.
    std::vector<std::string> lines;    ///< What the guards said.

private:
    sCourse MakeCourse();
    void Observe();
    void Step(const Input::sControllerState& controller);
    void OnExternalEvent(const Sim::cSimExternalEvent& event);

    std::map<cHashedString, int> events;
};
