#pragma once

#include "util/Curve.h"
#include "util/HashedString.h"
#include "util/Vect2.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class LuaObject;

struct PositionalCameraDefinition
{
    Vect2 target;
    bool enablePan = false;
    float zoom = 1.0f;
};

struct FollowCameraDefinition
{
    float zoom = 1.0f;
    float pushFacing = 0.0f; ///< How far the camera looks ahead, as a fraction of the view's width.
    Vect2 pushOffset;
    FloatCurve velocityBlend; ///< By the item's speed; scales the rate of the ease.
};

struct StealthKillCameraDefinition
{
    Vect2 facingOffset;
    float zoomScale = 1.0f;
};

struct sRailNode
{
    Vect2 nodeOffset; ///< Moves the view off the rail.
    Vect2 position;
    Vect2 pushOffset; ///< Moves the view along the rail.
    float zoom = 0.8f;
    float pushFacing = 0.0f;
    std::vector<std::uint32_t> adjacentEdges;
};

struct sRailEdge
{
    std::uint32_t node1 = 0;
    std::uint32_t node2 = 0;
    bool enablePan = false;
    std::int32_t priority = 0;
};

/// Every index in it is in range.
struct RailCameraDefinition
{
    std::vector<sRailNode> nodes;
    std::vector<sRailEdge> edges;
};

struct BossCameraDefinition
{
    cHashedString tag;
    Vect2 offset;
    float minZoom = 0.5f;
    float maxZoom = 2.0f;
    float zoomInGain = 0.01f;
    float zoomOutGain = 0.1f;
    float playerBias = 0.75f;
    Vect2 regionPosition;
    Vect2 regionSize{1600.0f, 900.0f};
    float pidTimeFactor = 1.0f; ///< Not above 0: the view jumps to its aim, and may leave the region.
};

/// The keys of one kind of camera. They are part of a level's data; the presentation makes the cameras from them.
using CameraDefinition = std::variant<PositionalCameraDefinition, FollowCameraDefinition, RailCameraDefinition,
                                      StealthKillCameraDefinition, BossCameraDefinition>;

/// What is wrong with a rail: the table at fault ("edge0") and why, in a designer's words.
struct sRailFault
{
    std::string part;
    std::string reason;
};

/// Reads the kind that the entry's "Type" names. None for an unknown type and, with the fault, for a broken rail.
std::optional<CameraDefinition> ReadCameraDefinition(const LuaObject& entry, sRailFault& fault);
