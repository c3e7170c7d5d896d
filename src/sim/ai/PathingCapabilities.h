#pragma once

class LuaObject;

/// How an item type can get about: its "pathcaps" table.
struct sPathingCapabilities
{
    void Load(const LuaObject& lua);

    bool canUseOneWay = false;
    bool canUseVents = false;
    bool canUseLadders = false;
    bool canClimbWall = false;
    bool canClimbCeiling = false;
    bool canUseSwingPoints = false;
    bool waitForSwingPoints = false;
    bool canUseDoorways = false;
    float maxFallDistance = 600.0f;
    float maxJumpSpeed = 1728.0f; ///< 18 metres a second.
    float maxHopOverWallHeight = 192.0f;
    float stopDistance = 64.0f;
    float runningStopDistance = 64.0f;
};
