#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/VizAttributes.h"
#include "sim/output/RenderPackets.h"

#include <algorithm>

namespace Sim
{

void cGameItem::SetLit(bool lit)
{
    if (state.baseSkin.lit == lit)
        return;
    state.baseSkin.lit = lit;
    if (!state.skinOverride)
        UpdateSkin();
}

void cGameItem::PushSkinOverride(sSkinChoice skin)
{
    state.skinOverride = skin;
    UpdateSkin();
}

void cGameItem::PopSkinOverride()
{
    state.skinOverride.reset();
    UpdateSkin();
}

void cGameItem::SetSymbolOverride(cHashedString symbol, bool remove)
{
    if (remove)
        state.overriddenSymbols.RemoveAll(symbol);
    else
        state.overriddenSymbols.Add(symbol);
    UpdateSkin();
}

void cGameItem::UpdateSkin()
{
    const sVizAttributes* viz = attributes->viz.get();
    if (!viz)
        return;

    Animation::sItemAnimSet& set = renderState->animSet;
    set = viz->animSet;
    if (const sSkinChoice choice = GetSkin(); choice.skin < viz->skins.size())
        set.fallbackCanim = choice.lit ? viz->skins[choice.skin].lit : viz->skins[choice.skin].unlit;

    // An animation set has room for one override; the latest wins.
    for (const cHashedString symbol : state.overriddenSymbols)
    {
        const auto source = std::ranges::find(viz->symbolSources, symbol, &sSymbolSource::symbol);
        if (source == viz->symbolSources.end())
            continue;
        set.overrideName = symbol;
        set.overrideCanim = source->canim;
    }
}

void cGameItem::UpdateAimers()
{
    renderState->overrides.Clear();
    for (const sAimer& aimer : aimers)
        UpdateAimer(aimer, *this);
}

} // namespace Sim
