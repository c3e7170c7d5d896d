#pragma once

#include "support/game/Pilot.h"
#include "support/game/TestGame.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

/// The foundry, played stretch by stretch through controller records, with a record of what happened.
class Playthrough
{
public:
    explicit Playthrough(TestGame::Graphics graphics = TestGame::Graphics::Off);
    ~Playthrough();

    // Each stretch begins where the one before it ends, and is played unseen.
    void SkipTheOpening();
    void ReachTheTower();
    void ReachTheWorkshop();
    void OpenTheInnerDoor();
    void TakeDownTheSentry(); ///< The first half of taking the seal, which leaves his body in the light.
    void TakeTheSeal();
    void LeaveByTheCranes();

    /// How often any item was given the event.
    int Count(cHashedString event) { return events[event]; }
    bool IsAlarmRaised() const;

    TestGame game;
    Pilot pilot;
    std::vector<std::uint64_t> hashes; ///< Of the state after each tick.
    std::vector<std::string> cues;     ///< Each change of music.
    std::vector<std::string> lines;    ///< What the guards said.

private:
    /// Whether the keeper faces that way and has gone past x.
    std::function<bool()> KeeperHeads(bool right, float beyond) const;
    void Step(const Input::sControllerState& controller);
    void OnExternalEvent(const Sim::cSimExternalEvent& event);

    bool draws;
    std::map<cHashedString, int> events;
};
