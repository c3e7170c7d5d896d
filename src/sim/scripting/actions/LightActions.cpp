#include "sim/perception/LightDefinition.h"
#include "sim/perception/LightingComponent.h"
#include "sim/scripting/actions/ActionKit.h"

namespace Sim
{
namespace
{

using LightingAction = ComponentAction<&cGameItem::GetLighting>;

LightingComponent* GetCarrier(const Context& context)
{
    return context.subject ? context.subject->GetLighting() : nullptr;
}

struct cAddLightEmitterAction final : LightManagerAction
{
    static constexpr sKeyDecl kKeys[] = {{"name", KeyKind::Name},       {"symbol", KeyKind::Name},
                                         {"source_tex", KeyKind::Name}, {"emittype", KeyKind::Number},
                                         {"position", KeyKind::Point},  {"direction", KeyKind::Point},
                                         {"arcangle", KeyKind::Number}, {"intensity", KeyKind::Number}};

    static constexpr Vect2 kSourceSize{64.0f, 64.0f};

    cLightManager::LightDefinition light;

    void Load(ActionKeys& keys) override
    {
        if (!light.LoadArcAngle(keys.lua))
            keys.Fail("addlightemitter -- \"arcangle\" must be above 0");
        keys.Read("name", light.key);
        keys.Read("symbol", light.symbol);
        keys.Read("emittype", light.emitType);
        keys.Read("position", light.offset);
        keys.Read("direction", light.direction);
        light.intensity = keys.lua.GetOr("intensity", 0.0f);
        light.sourceSize = kSourceSize;
        light.LoadSourceTexture(keys.lua);
    }

    void DoTo(cLightManager& lights, const Context& context) const override
    {
        if (LightingComponent* carrier = GetCarrier(context))
        {
            cLightManager::LightDefinition carried = light;
            carried.ownerId = carrier->GetItem().GetId();
            carried.keepAfterOwnerDeath = true;
            carrier->AddCarriedLight(carried);
        }
        else
            lights.AddDynamicLight(light);
    }
};

struct cRemoveLightEmitterAction final : LightManagerAction
{
    static constexpr sKeyDecl kKeys[] = {{"name", KeyKind::Name}};

    cHashedString name;

    void Load(ActionKeys& keys) override { keys.Read("name", name); }

    void DoTo(cLightManager& lights, const Context& context) const override
    {
        if (LightingComponent* carrier = GetCarrier(context))
            carrier->RemoveCarriedLight(name);
        else
            lights.RemoveLightsByKey(name);
    }
};

struct SetLightFlicker final : LightingAction
{
    static constexpr sKeyDecl kKeys[] = {
        {"flicker", KeyKind::Flag}, {"flickertime", KeyKind::Number}, {"flickerrandom", KeyKind::Number}};

    bool flicker = false;
    float time = 0.0f;
    float spread = 0.0f;

    void Load(ActionKeys& keys) override
    {
        keys.Read("flicker", flicker);
        keys.Read("flickertime", time);
        keys.Read("flickerrandom", spread);
    }

    void DoTo(LightingComponent& lighting, const Context&) const override
    {
        if (flicker)
            lighting.StartFlicker(time, spread);
        else
            lighting.StopFlicker();
    }
};

/// Despite its name this sets the luminance of the level's static lights.
struct SetGlobalLuminance final : LightManagerAction
{
    static constexpr sKeyDecl kKeys[] = {{"luminance", KeyKind::Number}};

    float luminance = 0.0f;

    void Load(ActionKeys& keys) override { keys.Read("luminance", luminance); }
    void DoTo(cLightManager& lights, const Context&) const override { lights.SetStaticLuminance(luminance); }
};

struct MultiplyLightRangeAction final : LightingAction
{
    static constexpr sKeyDecl kKeys[] = {{"multiplier", KeyKind::Number}};

    float multiplier = 1.0f;

    void Load(ActionKeys& keys) override { keys.Read("multiplier", multiplier); }
    void DoTo(LightingComponent& lighting, const Context&) const override { lighting.MultiplyLightRange(multiplier); }
};

} // namespace

void RegisterLightActions(SimActionFactory& factory)
{
    factory.Add<cAddLightEmitterAction>("addlightemitter");
    factory.Add<cRemoveLightEmitterAction>("rmvlightemitter");
    factory.Add<SetLightFlicker>("setlightflicker");
    factory.Add<SetGlobalLuminance>("setgloballuminance");
    factory.Add<MultiplyLightRangeAction>("multiplylightrange");
}

} // namespace Sim
