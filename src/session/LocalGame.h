#pragma once

#include "session/Game.h"

namespace Input
{
class ControllerSource;
}

/// A game played at this machine: turns the time of each frame into whole simulation ticks.
class LocalGame final : public cGame
{
public:
    static constexpr int kDefaultMaxTicksPerFrame = 2;
    /// How long a dead player lies before the game goes back to its quick save.
    static constexpr int kTicksBeforeRestore = 120;

    LocalGame(const Sim::LevelData& level, const sLevelStartParams& params, Input::ControllerSource& controllers,
              int maxTicksPerFrame = kDefaultMaxTicksPerFrame);

    /// A halted game runs no ticks, but still fills its frame packets.
    void SetHalted(bool halted) { isHalted = halted; }
    bool IsHalted() const { return isHalted; }

private:
    void Update(float dt) override;
    int TakeDueTicks(float dt);
    void Tick();
    void RestoreAfterDeath();
    void StopAtEnd();

    Input::ControllerSource& controllers;
    int maxTicksPerFrame;
    float unspentSeconds = 0.0f;
    int ticksDead = 0;
    bool isHalted = false;
    bool hasStoppedAtEnd = false;
};
