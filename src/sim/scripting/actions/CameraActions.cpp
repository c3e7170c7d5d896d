#include "sim/core/LevelData.h"
#include "sim/output/CameraEvents.h"
#include "sim/output/CameraSettings.h"
#include "sim/scripting/KeyShapes.h"
#include "sim/scripting/LoadComplaints.h"
#include "sim/scripting/actions/ExternalEventAction.h"
#include "util/CurveLua.h"

namespace Sim
{
namespace
{

struct cCameraShakeAction final : ExternalEventAction<cShakeCameraEvent>
{
    static constexpr std::int32_t kDefaultKind = 3;

    /// `magnitude` is also one number, for a steady shake.
    static constexpr sKeyDecl kKeys[] = {{"shake", KeyKind::Number},
                                         {"duration", KeyKind::Number},
                                         {"magnitude", KeyKind::List, KeyNeed::Optional, kEnvelopeKeys},
                                         {"speed", KeyKind::Number},
                                         {"cmid", KeyKind::Number}};

    void Load(ActionKeys& keys) override
    {
        event.kind = keys.lua.GetOr("shake", kDefaultKind);
        keys.Read("duration", event.duration);
        keys.Read("speed", event.speed);
        keys.Read("cmid", event.cameraManagerId);
        const float steadyMagnitude = keys.lua.GetOr("magnitude", 0.0f);
        event.magnitude.keys = {{0.0f, steadyMagnitude}, {1.0f, steadyMagnitude}};
        keys.Read("magnitude", event.magnitude);
    }
};

/// A camera that neither the level's cameras nor the default ones give is never pushed. One that a file gives but
/// that was left out is named at its own line.
void NoteUnknownCamera(const ActionKeys& keys, std::uint32_t id)
{
    const LevelData* level = keys.level.level;
    const LuaObject given = keys.lua["id"];
    if (!level || given.Type() == LuaType::Nil || level->cameraSettings->FindCamera(id) ||
        level->cameraSettings->IsLeftOut(id))
        return;
    if (given.Type() == LuaType::String)
        cLoadComplaints::NoteNoFileGives(keys.lua, "id", "a camera", given.AsString());
    else
        cLoadComplaints::NoteMisread(keys.lua, "id", "the name or the number of a camera");
}

struct cPushCameraAction final : SimAction
{
    cPushCameraEvent push;

    static constexpr sKeyDecl kKeys[] = {
        {"id", KeyKind::Camera}, {"cmid", KeyKind::Number}, {"setdefault", KeyKind::Flag}};

    void Load(ActionKeys& keys) override
    {
        push.cameraId = ReadCameraId(keys.lua);
        NoteUnknownCamera(keys, push.cameraId);
        keys.Read("cmid", push.cameraManagerId);
        keys.Read("setdefault", push.setDefault);
    }

    void Do(const Context& context) const override
    {
        cPushCameraEvent event = push;
        event.context = &context;
        context.simulation->SendExternalEvent(event);
    }
};

struct cPopCameraAction final : ExternalEventAction<cPopCameraEvent>
{
    sCameraEase ease;

    static constexpr sKeyDecl kOwnKeys[] = {{"id", KeyKind::NumberOrName},
                                            {"cmid", KeyKind::Number},
                                            {"ease_predefined", KeyKind::Name},
                                            {"useease", KeyKind::Flag}};
    static constexpr auto kKeys = JoinKeys(kOwnKeys, kEaseKeys);

    void Load(ActionKeys& keys) override
    {
        event.cameraId = ReadCameraId(keys.lua);
        keys.Read("cmid", event.cameraManagerId);
        ReadEase(keys.lua, ease);
        const std::string name = keys.lua.GetString("ease_predefined", kMaxCameraNameLength);
        if (keys.level.level && !name.empty())
            if (const sCameraEase* predefined = keys.level.level->cameraSettings->FindPredefinedEase(name))
                ease = *predefined;
        event.ease = keys.lua.GetOr("useease", false) ? &ease : nullptr;
    }
};

struct cWarpCameraAction final : ExternalEventAction<cCameraWarpEvent>
{
    static constexpr KeyDeclarations kKeys = {};
};

struct cSetPanOffsetAction final : SimAction
{
    Vect2 offset;

    static constexpr sKeyDecl kKeys[] = {{"offset", KeyKind::Point}};

    void Load(ActionKeys& keys) override { keys.Read("offset", offset); }

    void Do(const Context& context) const override
    {
        cSetPanOffsetEvent event;
        event.offset = context.subject ? context.subject->Forward(offset) : offset;
        context.simulation->SendExternalEvent(event);
    }
};

struct LoopLayerAction final : ExternalEventAction<cLoopLayerEvent>
{
    static constexpr sKeyDecl kKeys[] = {
        {"depth", KeyKind::Number}, {"velocity", KeyKind::Point}, {"duration", KeyKind::Number}};

    void Load(ActionKeys& keys) override
    {
        keys.Read("depth", event.layerDepth);
        keys.Read("velocity", event.velocity);
        keys.Read("duration", event.duration);
    }
};

struct DynamicParallaxAction final : ExternalEventAction<cDynamicParallaxEvent>
{
    static constexpr sKeyDecl kKeys[] = {{"envelope", KeyKind::List, KeyNeed::Optional, kEnvelopeKeys}};

    void Load(ActionKeys& keys) override
    {
        FloatCurve factors;
        factors.keys = {{0.0f, 1.0f}, {1.0f, 1.0f}};
        keys.Read("envelope", factors);
        for (const auto& key : factors.keys)
            event.keys.push_back({key.time, key.value, {}});
    }
};

} // namespace

void RegisterCameraActions(SimActionFactory& factory)
{
    factory.Add<cCameraShakeAction>("CameraShake");
    factory.Add<cPushCameraAction>("PushCamera");
    factory.Add<cPopCameraAction>("PopCamera");
    factory.Add<cWarpCameraAction>("WarpCamera");
    factory.Add<cSetPanOffsetAction>("PanCamera");
    factory.Add<LoopLayerAction>("LoopLayer");
    factory.Add<DynamicParallaxAction>("DynamicParallax");
}

} // namespace Sim
