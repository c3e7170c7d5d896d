#pragma once

#include "input/ControllerSource.h"
#include "session/LocalGame.h"
#include "sim/output/ViewRect.h"
#include "support/sim/TestLevelFiles.h"

#include <cstdint>
#include <string>

class CameraManager;

/// A game without a window, in a level of 100 by 50 cells with a player who stays wherever he is put.
///
/// `cameras` is the level's "cameras.lua", which may also call `camera(type, id, keys, parameters)` to add one.
/// `level` adds to the level's source; the item type "marker" floats like the player.
class CameraScene : private Input::ControllerSource
{
public:
    explicit CameraScene(const std::string& cameras, const std::string& level = {});

    void Tick(int ticks = 1);
    void PlacePlayer(Vect2 position, bool facingRight = true);
    void Push(std::uint32_t cameraId, const char* subjectTag = nullptr, bool setDefault = false);
    void Pop(std::uint32_t cameraId);
    void Send(const Sim::cSimExternalEvent& event);

    CameraManager& Cameras();
    Sim::cSimulation& Simulation() { return game.GetSimulation(); }
    const Sim::sViewRect& View();
    Vect2 Centre() { return View().Centre(); }
    float Zoom();

    Input::sControllerState controller;
    TestLevelFiles files;
    LocalGame game;

private:
    Input::sControllerState ReadController(std::int32_t) override { return controller; }
};
