#include "sim/core/GameItemAttributes.h"
#include "sim/game/FogOfWarComponent.h"
#include "sim/output/SimExternalInterface.h"
#include "sim/scripting/actions/ActionKit.h"

#include <optional>

namespace Sim
{
namespace
{

using FogAction = ComponentAction<&cGameItem::GetFogOfWar>;

struct SetFOWAction final : PresentationAction
{
    static constexpr sKeyDecl kKeys[] = {{"val", KeyKind::Flag}, {"desaturation", KeyKind::Number}};

    bool enabled = false;
    float desaturation = 1.0f;

    void Load(ActionKeys& keys) override
    {
        keys.Read("val", enabled);
        keys.Read("desaturation", desaturation);
    }

    void DoTo(SimExternalInterface& presentation, const Context&) const override
    {
        presentation.SetFog(enabled, desaturation);
    }
};

struct MultiplyFoWRevealRadiusAction final : FogAction
{
    static constexpr sKeyDecl kKeys[] = {{"multiplier", KeyKind::Number},
                                         {"add", KeyKind::Number},
                                         {"lookangle", KeyKind::Number},
                                         {"lookdir", KeyKind::Number},
                                         {"needslos", KeyKind::Flag}};

    float multiplier = 1.0f; ///< Below 0, only the look changes.
    float add = 0.0f;
    std::optional<float> lookAngle;
    float lookDirection = 0.0f;
    bool needsLineOfSight = true;

    void Load(ActionKeys& keys) override
    {
        keys.Read("multiplier", multiplier);
        keys.Read("add", add);
        if (float angle = 0.0f; keys.Read("lookangle", angle))
            lookAngle = angle;
        keys.Read("lookdir", lookDirection);
        keys.Read("needslos", needsLineOfSight);
    }

    void DoTo(FogOfWarComponent& fog, const Context&) const override
    {
        if (multiplier >= 0.0f)
        {
            fog.revealRadius = fog.GetItem().GetAttributes().fogOfWar->revealRadius * multiplier + add;
            fog.ignoreLineOfSight = !needsLineOfSight;
        }
        fog.lookDirection = lookDirection;
        fog.lookAngle = lookAngle.value_or(fog.lookAngle);
    }
};

struct SetListenPositionAction final : FogAction
{
    static constexpr sKeyDecl kKeys[] = {{"target", KeyKind::Point}};

    std::optional<Vect2> position;

    void Load(ActionKeys& keys) override
    {
        if (const Vect2 target = keys.lua.GetOr("target", Vect2{}); target.DiffersFrom({}))
            position = target;
    }

    void DoTo(FogOfWarComponent& fog, const Context&) const override { fog.listenPosition = position; }
};

} // namespace

void RegisterFogOfWarActions(SimActionFactory& factory)
{
    factory.Add<SetFOWAction>("togglefow");
    factory.Add<MultiplyFoWRevealRadiusAction>("multiplyfow");
    factory.Add<SetListenPositionAction>("setlistenpos");
}

} // namespace Sim
