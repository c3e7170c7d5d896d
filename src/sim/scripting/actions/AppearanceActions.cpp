#include "sim/core/GameItemRegistry.h"
#include "sim/perception/StealthComponent.h"
#include "sim/physics/GeoQuery.h"
#include "sim/scripting/actions/ActionKit.h"

#include <cfloat>
#include <iterator>
#include <optional>

namespace Sim
{
namespace
{

struct cChangePositioningAction final : SubjectAction
{
    static constexpr sKeyDecl kKeys[] = {{"action", KeyKind::Number}};

    std::optional<DrawLayer> layer;

    void Load(ActionKeys& keys) override
    {
        constexpr DrawLayer kLayers[] = {DrawLayer::Back, DrawLayer::Front, DrawLayer::Middle};
        if (std::uint32_t number = 0; keys.Read("action", number) && number < std::size(kLayers))
            layer = kLayers[number];
    }

    void DoTo(cGameItem& subject, const Context&) const override
    {
        if (layer)
            subject.State().layer = *layer;
    }
};

struct cDepthAction final : SubjectAction
{
    enum class Operation
    {
        ResetDepth = 0,
        SetDepth = 1,
        SetLayer = 2,
        None = 3,
    };

    static constexpr sKeyDecl kKeys[] = {
        {"action", KeyKind::Number}, {"depth", KeyKind::Number}, {"layer", KeyKind::Number}};

    Operation operation = Operation::None;
    std::int32_t depth = 0;
    std::optional<DrawLayer> layer;

    void Load(ActionKeys& keys) override
    {
        keys.Read("action", operation);
        keys.Read("depth", depth);
        // 3, as when it is left out, names no layer.
        constexpr std::uint32_t kNoLayer = 3;
        if (std::uint32_t given = kNoLayer; keys.ReadUpTo("layer", given, kNoLayer) && given != kNoLayer)
            layer = DrawLayer(given);
    }

    void DoTo(cGameItem& subject, const Context&) const override
    {
        sGameItemState& state = subject.State();
        if (operation == Operation::ResetDepth)
            state.depth = state.defaultDepth;
        else if (operation == Operation::SetDepth)
            state.depth = depth;
        else if (operation == Operation::SetLayer && layer)
            state.layer = *layer;
    }
};

struct CloakAction final : SubjectAction
{
    static constexpr KeyDeclarations kKeys = {};

    void DoTo(cGameItem& subject, const Context&) const override
    {
        if (!std::exchange(subject.State().cloaked, true))
            subject.SendStateGraphEvent("oncloaked"_hash);
    }
};

/// Uncloaks whatever is on the screen and in the subject's line of sight.
struct DecloakAction final : SubjectAction
{
    static constexpr sKeyDecl kKeys[] = {{"radius", KeyKind::Number}};

    float radius = FLT_MAX;

    void Load(ActionKeys& keys) override { keys.Read("radius", radius); }

    void DoTo(cGameItem& subject, const Context& context) const override
    {
        const cSimulation& simulation = *context.simulation;
        const sViewRect& view = simulation.GetViewRect();
        const AABB screen = AABB::FromPoints(view.origin, view.origin + view.size);
        const Vect2 eye = subject.GetPosition();
        Physics::sGeoQuery walls;
        walls.CollectAll(simulation, false, false);

        simulation.GetRegistry().ForEachItemInBox(screen, [&](cGameItem* item) {
            const Vect2 place = item->GetPosition();
            if (item->State().cloaked && eye.DistanceSq(place) <= radius * radius && screen.Contains(place) &&
                Physics::IsSegmentClear(walls, eye, place))
            {
                item->State().cloaked = false;
                item->SendStateGraphEvent("ondecloaked"_hash);
            }
            return true;
        });
    }
};

struct cSymbolOverrideAction final : SubjectAction
{
    enum class Operation
    {
        Add = 0,
        Remove = 1,
        None = 2,
    };

    static constexpr sKeyDecl kKeys[] = {{"symbol", KeyKind::Name}, {"action", KeyKind::Number}};

    cHashedString symbol;
    Operation operation = Operation::None;

    void Load(ActionKeys& keys) override
    {
        keys.Read("symbol", symbol);
        keys.ReadUpTo("action", operation, Operation::None);
    }

    void DoTo(cGameItem& subject, const Context&) const override
    {
        if (operation != Operation::None)
            subject.SetSymbolOverride(symbol, operation == Operation::Remove);
    }
};

/// Without a subject it colours the whole level.
struct OverridePaletteAction final : SimAction
{
    static constexpr sKeyDecl kKeys[] = {{"palette_hash", KeyKind::Name}};

    cHashedString palette;

    void Load(ActionKeys& keys) override { keys.Read("palette_hash", palette); }

    void Do(const Context& context) const override
    {
        if (context.subject)
            context.subject->State().paletteOverride = palette;
        else
            context.simulation->State().paletteOverride = palette;
    }
};

struct CreateShadowAction final : StealthAction
{
    static constexpr sKeyDecl kKeys[] = {{"colour", KeyKind::Colour}, {"fade", KeyKind::Number}};

    Colour32 colour{255, 255, 255, 255};
    float fadeSeconds = 1.0f;

    void Load(ActionKeys& keys) override
    {
        keys.Read("colour", colour);
        keys.Read("fade", fadeSeconds);
    }

    void DoTo(StealthComponent& stealth, const Context&) const override { stealth.CreateShadow(colour, fadeSeconds); }
};

struct PushSkinOverrideAction final : SubjectAction
{
    static constexpr std::uint32_t kCurrentSkin = 0xFFFFFFFF;
    static constexpr sKeyDecl kKeys[] = {{"islit", KeyKind::Flag}, {"skin", KeyKind::Number}};

    bool lit = false;
    std::uint32_t skin = kCurrentSkin;

    void Load(ActionKeys& keys) override
    {
        keys.Read("islit", lit);
        keys.Read("skin", skin);
    }

    void DoTo(cGameItem& subject, const Context&) const override
    {
        subject.PushSkinOverride({skin == kCurrentSkin ? subject.GetSkin().skin : skin, lit});
    }
};

struct PopSkinOverrideAction final : SubjectAction
{
    static constexpr KeyDeclarations kKeys = {};

    void DoTo(cGameItem& subject, const Context&) const override { subject.PopSkinOverride(); }
};

/// Accepted, with its costume, and without effect: the costume is chosen before the level starts.
struct SetCostumeAction final : SimAction
{
    static constexpr sKeyDecl kKeys[] = {{"costume", KeyKind::Name}};

    void Do(const Context&) const override {}
};

} // namespace

void RegisterAppearanceActions(SimActionFactory& factory)
{
    factory.Add<cChangePositioningAction>("changepositioning");
    factory.Add<cDepthAction>("depthaction");
    factory.Add<CloakAction>("cloakaction");
    factory.Add<DecloakAction>("decloakaction");
    factory.Add<cSymbolOverrideAction>("symboloverrideaction");
    factory.Add<OverridePaletteAction>("overridepalette");
    factory.Add<CreateShadowAction>("createshadow");
    factory.Add<PushSkinOverrideAction>("pushskin");
    factory.Add<PopSkinOverrideAction>("popskin");
    factory.Add<SetCostumeAction>("setcostume");
}

} // namespace Sim
