#include "session/LocalGame.h"

#include "input/ControllerSource.h"
#include "session/GameSimInterface.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "util/Units.h"

#include <algorithm>
#include <cmath>

LocalGame::LocalGame(const Sim::LevelData& level, const sLevelStartParams& params, Input::ControllerSource& input,
                     int maxTicks)
    : cGame(level, params), controllers(input), maxTicksPerFrame(std::max(1, maxTicks))
{
}

void LocalGame::Update(float dt)
{
    for (int ticks = isHalted ? 0 : TakeDueTicks(dt); ticks > 0 && !isHalted; --ticks)
        Tick();
    FillFramePacket();
}

/// Whole ticks beyond the limit are dropped, so a slow machine plays slowly and never falls behind.
int LocalGame::TakeDueTicks(float dt)
{
    unspentSeconds += dt;
    const float due = std::floor(unspentSeconds / kTickSeconds);
    unspentSeconds = std::max(0.0f, unspentSeconds - due * kTickSeconds);
    return static_cast<int>(std::min(due, static_cast<float>(maxTicksPerFrame)));
}

void LocalGame::Tick()
{
    Input::sControllerState controller;
    if (const sPlayerInfo& player = GetStartParams().player; player.present)
    {
        controller = controllers.ReadController(player.user);
        GetSimulation().SetController(player.playerNumber, controller);
    }
    CameraManager& cameras = GetSimInterface().GetCameraManager();
    cameras.ReadPanInput(controller);
    GetSimulation().SetViewRect(cameras.GetFinalView());
    StepSimulation();
    GetSimInterface().Update(kTickSeconds);
    RestoreAfterDeath();
    StopAtEnd();
}

/// The screen over the game decides what a stop means; without one, the game goes back to its quick save, and
/// without a quick save the level starts over.
void LocalGame::RestoreAfterDeath()
{
    const Sim::cGameItem* player = GetSimulation().GetPlayerItem();
    ticksDead = player && player->IsDead() && !HasEnded() ? ticksDead + 1 : 0;
    if (ticksDead < kTicksBeforeRestore)
        return;
    ticksDead = 0;
    if (GetScreenHooks().stopAll)
        GetScreenHooks().stopAll();
    else if (!QuickSave::PerformQuickRestore(*this))
        Start();
}

void LocalGame::StopAtEnd()
{
    if (!HasEnded() || hasStoppedAtEnd || !GetScreenHooks().stopAll)
        return;
    hasStoppedAtEnd = true;
    GetScreenHooks().stopAll();
}
