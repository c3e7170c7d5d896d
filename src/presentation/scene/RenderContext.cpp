#include "presentation/scene/RenderContext.h"

#include "presentation/view/EffectPackets.h"
#include "resources/TextureBankManager.h"
#include "util/Log.h"

namespace Rendering
{

void cMissingArtLog::Report(const char* what, cHashedString owner, cHashedString name)
{
    if (reported.insert({owner, name}).second)
        LogInfo(LogChannel::Render, "cRenderer -- missing %s 0x%08X of 0x%08X", what, name.value, owner.value);
}

const SubTexture* cMissingArtLog::FindImage(cHashedString bankName, cHashedString image)
{
    const SubTexture* found = TextureBankManager::Instance().FindSubTexture(bankName, image);
    if (!found)
        Report("image", bankName, image);
    return found;
}

PEGInstanceSpan sRenderContext::PegEffects(PEGCategory category) const
{
    return Replay::GetPegEffects(frame).Of(category);
}

PEGInstanceSpan sRenderContext::PegEffects(PEGCategory category, std::int32_t ownerId) const
{
    return FindOwnerRun(PegEffects(category), static_cast<std::uint32_t>(ownerId));
}

} // namespace Rendering
