#pragma once

#include "sim/output/SimExternalEvent.h"
#include "util/Curve.h"
#include "util/Vect2.h"

#include <string>
#include <vector>

struct sCameraEase;

namespace Sim
{

struct Context;

struct cShakeCameraEvent : ExternalEventT<cShakeCameraEvent, "oncamerashake"_hash>
{
    std::int32_t kind = 0;
    float duration = 0.0f;
    FloatCurve magnitude;
    float speed = 0.0f;
    std::int32_t cameraManagerId = 0;
};

struct cPushCameraEvent : ExternalEventT<cPushCameraEvent, "oncamerapush"_hash>
{
    std::uint32_t cameraId = 0;
    std::int32_t cameraManagerId = 0;
    bool setDefault = false;
    const Context* context = nullptr; ///< Valid only while the event is handled.
};

struct cPopCameraEvent : ExternalEventT<cPopCameraEvent, "oncamerapop"_hash>
{
    std::uint32_t cameraId = 0;
    std::int32_t cameraManagerId = 0;
    const sCameraEase* ease = nullptr;
};

struct cCameraWarpEvent : ExternalEventT<cCameraWarpEvent, "oncamerawarp"_hash>
{
};

struct cSetPanOffsetEvent : ExternalEventT<cSetPanOffsetEvent, "oncamerapanoffset"_hash>
{
    Vect2 offset;
};

/// The player looks ahead.
struct cSetPanOverrideEvent : ExternalEventT<cSetPanOverrideEvent, "oncamerapanoverride"_hash>
{
    Vect2 input;
};

struct cLoopLayerEvent : ExternalEventT<cLoopLayerEvent, "onlooplayer"_hash>
{
    std::int32_t layerDepth = 0;
    Vect2 velocity;
    float duration = 0.0f;
};

struct sParallaxKey
{
    float time = 0.0f;
    float factor = 1.0f;
    Vect2 originOffset;
};

struct cDynamicParallaxEvent : ExternalEventT<cDynamicParallaxEvent, "ondynamicparallax"_hash>
{
    std::vector<sParallaxKey> keys;
};

struct cCinematicEvent : ExternalEventT<cCinematicEvent, "oncinematicevent"_hash>
{
    std::string name;
    bool canSkip = false;
};

} // namespace Sim
