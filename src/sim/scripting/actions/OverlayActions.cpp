#include "sim/core/ResourceHandle.h"
#include "sim/output/SimExternalInterface.h"
#include "sim/output/UIEvents.h"
#include "sim/scripting/actions/ActionKit.h"
#include "sim/scripting/actions/ExternalEventAction.h"

#include <charconv>
#include <string>

namespace Sim
{
namespace
{

/// Layers go by number, everything else by name.
std::int32_t OwnerIdFromText(std::string_view text, PEGCategory category)
{
    if (category != PEGCategory::Layer)
        return std::int32_t(cHashedString(text).value);
    std::int32_t layer = 0;
    std::from_chars(text.data(), text.data() + text.size(), layer);
    return layer;
}

struct cPEGEffectAction final : PresentationAction
{
    static constexpr sKeyDecl kKeys[] = {{"filename", KeyKind::PegEffect, KeyNeed::Required},
                                         {"category", KeyKind::Word},
                                         {"maxdistance", KeyKind::Number},
                                         {"origin", KeyKind::Point},
                                         {"id", KeyKind::Name},
                                         {"stop", KeyKind::Flag},
                                         {"tags", KeyKind::Names}};

    cResourceHandle effect;
    PEGCategory category = PEGCategory::Screen;
    float maxDistance = 0.0f;
    Vect2 origin;
    PEGEffectRequest request;
    bool stop = false;

    void Load(ActionKeys& keys) override
    {
        const std::string file = keys.lua.GetString("filename");
        if (file.empty() || !effect.Set(ResourceKind::PegEffect, file))
            keys.Fail("pegeffectaction -- cannot load the filename '%s'", file.c_str());
        keys.ReadExactWord("category", category,
                           {{"geometry", PEGCategory::Geometry},
                            {"gameobject", PEGCategory::Item},
                            {"levellayer", PEGCategory::Layer},
                            {"ui", PEGCategory::UI}});
        // The origin belongs to the distance: it is the place from which the item is measured.
        if (keys.Read("maxdistance", maxDistance))
            keys.Read("origin", origin);
        request.ownerId = OwnerIdFromText(keys.lua.GetString("id"), category);
        keys.Read("stop", stop);
        keys.Read("tags", request.tags);
    }

    void DoTo(SimExternalInterface& presentation, const Context& context) const override
    {
        PEGEffectRequest key = request;
        if (category == PEGCategory::Item && context.subject)
            key.ownerId = context.subject->GetId();
        if (stop)
            return presentation.RemovePegEffect(category, key, effect.GetId());

        presentation.AddPegEffect(category, key, effect.GetId());
        if (maxDistance <= 0.0f || !context.subject)
            return;
        presentation.SetPegEffectParam(category, key, "GAMEITEM"_hash, sValue(std::uint32_t(context.subject->GetId())));
        presentation.SetPegEffectParam(category, key, "maxdistance"_hash, sValue(maxDistance));
        presentation.SetPegEffectParam(category, key, "position"_hash, sValue(origin));
    }
};

struct cPlayMovieOverlayAction final : ExternalEventAction<cPlayMovieOverlayEvent>
{
    static constexpr sKeyDecl kKeys[] = {{"anim", KeyKind::Name}};
    void Load(ActionKeys& keys) override { keys.Read("anim", event.animation); }
};

} // namespace

void RegisterOverlayActions(SimActionFactory& factory)
{
    factory.Add<cPEGEffectAction>("pegeffectaction");
    factory.Add<cPlayMovieOverlayAction>("playmovieoverlayanim");
}

} // namespace Sim
