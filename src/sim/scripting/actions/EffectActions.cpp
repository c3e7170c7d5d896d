#include "sim/core/Aimer.h"
#include "sim/core/ResourceHandle.h"
#include "sim/output/SimExternalInterface.h"
#include "sim/scripting/actions/ActionKit.h"
#include "sim/stategraph/StateGraphInstanceState.h"

#include <algorithm>
#include <utility>

namespace Sim
{
namespace
{

constexpr std::pair<const char*, EffectFlags> kFlagKeys[] = {
    {"ignorefacing", kEffectIgnoreFacing},     {"matchsimrate", kEffectMatchSimRate},
    {"ignorerotation", kEffectIgnoreRotation}, {"ignorexform", kEffectIgnoreTransform},
    {"ignoreoneways", kEffectIgnoreOneWays},
};
constexpr Matrix23 kMirror = Matrix23::Scale({-1.0f, 1.0f});

struct cSpawnEffectAction final : PresentationAction
{
    cResourceHandle effect;
    sEffectSpawnParams inWorld; ///< The whole request when there is no subject.
    cHashedString symbol;
    std::uint32_t skipBone = 0;
    std::uint32_t maxCount = 1;
    std::int32_t visionIndex = -1;
    bool owned = false;
    bool follow = false;
    bool inheritLayer = true;

    static constexpr sKeyDecl kKeys[] = {
        {"fx", KeyKind::Effect},          {"noload", KeyKind::Flag},          {"bone", KeyKind::Name},
        {"skipbone", KeyKind::Number},    {"maxcount", KeyKind::Number},      {"offset", KeyKind::Point},
        {"owned", KeyKind::Flag},         {"follow", KeyKind::Flag},          {"stencil", KeyKind::Flag},
        {"inheritlayer", KeyKind::Flag},  {"visibleinfow", KeyKind::Flag},    {"behind", KeyKind::Flag},
        {"canflip", KeyKind::Flag},       {"flipx", KeyKind::Flag},           {"layer", KeyKind::Number},
        {"depth", KeyKind::Number},       {"randseed", KeyKind::Number},      {"rotation", KeyKind::Number},
        {"deltaoffset", KeyKind::Number}, {"Tags", KeyKind::Names},           {"scale", KeyKind::Number},
        {"radius", KeyKind::Number},      {"defaultradius", KeyKind::Number}, {"visionidx", KeyKind::Number},
        {"losrange", KeyKind::Number},    {"colrange", KeyKind::Number},      {"ignorefacing", KeyKind::Flag},
        {"matchsimrate", KeyKind::Flag},  {"ignorerotation", KeyKind::Flag},  {"ignorexform", KeyKind::Flag},
        {"ignoreoneways", KeyKind::Flag},
    };

    void Load(ActionKeys& keys) override
    {
        keys.Read("fx", effect, ResourceKind::Effect);
        inWorld.effect = effect.GetId();
        keys.Read("bone", symbol);
        keys.Read("skipbone", skipBone);
        keys.Read("maxcount", maxCount);
        keys.Read("visionidx", visionIndex);
        keys.Read("owned", owned);
        keys.Read("follow", follow);
        keys.Read("inheritlayer", inheritLayer);
        LoadLook(keys);
        LoadPlacement(keys.lua);
    }

    void LoadLook(ActionKeys& keys)
    {
        inWorld.layer = DrawLayer::Front;
        // A layer stands in place of a depth given beside it; a depth alone, or beside a layer that is none of the
        // three, puts the effect among the level's layers.
        std::int32_t depth = 0;
        std::uint32_t layer = 0;
        const bool hasDepth = keys.Read("depth", depth);
        const bool hasLayer = keys.Read("layer", layer);
        if (hasLayer && layer <= std::uint32_t(DrawLayer::Front))
            inWorld.layer = DrawLayer(layer);
        else if (hasDepth)
        {
            inWorld.layer = DrawLayer::Level;
            inWorld.depth = depth;
        }
        else if (hasLayer)
            keys.ReadUpTo("layer", inWorld.layer, DrawLayer::Front); // Names a layer that stands for nothing.
        keys.Read("stencil", inWorld.stencil);
        keys.Read("visibleinfow", inWorld.visibleInFog);
        keys.Read("behind", inWorld.behind);
        keys.Read("randseed", inWorld.seed);
        keys.Read("Tags", inWorld.tags);
        keys.Read("losrange", inWorld.lineOfSightRange);
        keys.Read("colrange", inWorld.collisionRange);
        inWorld.deltaOffset = std::max(0.0f, keys.lua.GetOr("deltaoffset", 0.0f));
        for (const auto& [key, flag] : kFlagKeys)
            if (keys.lua.GetOr(key, false))
                inWorld.flags |= flag;
    }

    void LoadPlacement(const LuaObject& lua)
    {
        float scale = lua.GetOr("scale", 1.0f);
        const float radius = lua.GetOr("radius", 0.0f);
        const float defaultRadius = lua.GetOr("defaultradius", 0.0f);
        if (radius > 0.0f && defaultRadius > 0.0f)
            scale *= radius / defaultRadius;

        const bool flipped = lua.GetOr("canflip", true) && lua.GetOr("flipx", false);
        if (flipped)
            inWorld.flags |= kEffectMirrored;
        const Matrix23 turn = Matrix23::Place({}, lua.GetOr("rotation", 0.0f));
        const Matrix23 stretch = Matrix23::Place(lua.GetOr("offset", Vect2{}), 0.0f, {flipped ? -scale : scale, scale});
        inWorld.local = Matrix23::Multiply(turn, stretch);
    }

    void DoTo(SimExternalInterface& presentation, const Context& context) const override
    {
        const cGameItem* item = context.subject;
        if (effect.IsEmpty())
            return;
        if (!item)
            presentation.SpawnEffect(inWorld);
        else if (!HasOwner() || presentation.CountMatchingEffects(item->GetId(), effect.GetId()) < maxCount)
            presentation.SpawnEffect(MakeRequestOn(*item));
    }

    bool HasOwner() const { return owned || follow; }

    sEffectSpawnParams MakeRequestOn(const cGameItem& item) const
    {
        sEffectSpawnParams request = inWorld;
        request.attachment = FindAttachment(item);
        request.follow = follow;
        request.visionIndex = visionIndex;
        if (HasOwner())
        {
            request.ownerId = item.GetId();
            request.symbol = symbol;
        }
        if (HasOwner() && inheritLayer)
        {
            request.layer = item.State().layer;
            request.depth = item.State().depth;
        }
        request.depth += request.behind ? -1 : 1;

        // Undoes the mirroring that the attachment of a left-facing item brings with it.
        if (!follow && (request.flags & kEffectIgnoreFacing) && !item.IsFacingRight())
        {
            request.flags ^= kEffectMirrored;
            request.local = Matrix23::Multiply(kMirror, request.local);
        }
        return request;
    }

    Matrix23 FindAttachment(const cGameItem& item) const
    {
        const StateGraph::cStateGraphInstanceState* graph = item.GetStateGraph();
        if (inWorld.flags & kEffectIgnoreTransform)
        {
            Vect2 position = item.GetPosition();
            if (graph)
                graph->GetSymbolPosition(symbol, skipBone, sBoneRef::kAnySlot, position);
            return Matrix23::Translation(position);
        }
        Matrix23 transform;
        const bool found = graph && graph->GetSymbolTransform(symbol, skipBone, sBoneRef::kAnySlot, transform);
        return found ? transform : item.GetTransform();
    }
};

struct StopEffectAction final : PresentationAction
{
    cHashedString tag;
    cHashedString effect;
    bool despawn = false;

    static constexpr sKeyDecl kKeys[] = {{"Tag", KeyKind::Name}, {"FX", KeyKind::Name}, {"despawn", KeyKind::Flag}};

    void Load(ActionKeys& keys) override
    {
        keys.Read("Tag", tag);
        keys.Read("FX", effect);
        keys.Read("despawn", despawn);
    }

    void DoTo(SimExternalInterface& presentation, const Context& context) const override
    {
        presentation.StopMatchingEffects(context.subject ? context.subject->GetId() : kNoItem, effect, tag, despawn);
    }
};

struct UpdateEffectAction final : PresentationAction
{
    cHashedString effect;
    cTagSet tags;

    static constexpr sKeyDecl kKeys[] = {{"fx", KeyKind::Name}, {"tag", KeyKind::Name}};

    void Load(ActionKeys& keys) override
    {
        keys.Read("fx", effect);
        if (const cHashedString tag = keys.lua.GetHash("tag"))
            tags.Add(tag);
    }

    void DoTo(SimExternalInterface& presentation, const Context& context) const override
    {
        if (!context.subject)
            return;
        if (const EffectId id = presentation.FindMatchingEffect(context.subject->GetId(), effect); id != kNoEffect)
            presentation.SetEffectTags(id, tags);
    }
};

struct ShowLinkFX final : SubjectAction
{
    bool show = false;
    cHashedString link;
    cResourceHandle effect;
    cTagSet tags;

    static constexpr sKeyDecl kKeys[] = {{"show", KeyKind::Flag},
                                         {"link", KeyKind::Name},
                                         {"fx", KeyKind::Effect},
                                         {"noload", KeyKind::Flag},
                                         {"tags", KeyKind::Names}};

    void Load(ActionKeys& keys) override
    {
        keys.Read("show", show);
        keys.Read("link", link);
        keys.Read("fx", effect, ResourceKind::Effect);
        keys.Read("tags", tags);
    }

    void DoTo(cGameItem& subject, const Context&) const override
    {
        if (show)
            subject.LinkFX(link, effect, tags);
        else
            subject.ClearLinkedFX();
    }
};

} // namespace

void RegisterEffectActions(SimActionFactory& factory)
{
    factory.Add<cSpawnEffectAction>("spawnFX");
    factory.Add<StopEffectAction>("despawnFX");
    factory.Add<StopEffectAction>("stopFX");
    factory.Add<UpdateEffectAction>("updateFX");
    factory.Add<ShowLinkFX>("showlinkfx");
}

} // namespace Sim
