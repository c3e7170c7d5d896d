#pragma once

#include "presentation/scene/SceneSettings.h"
#include "sim/output/EffectSpawnParams.h"
#include "sim/output/ReplayPacket.h"

#include <set>

namespace Rendering
{

struct SubTexture;

/// Logs each picture that cannot be drawn once, however many frames ask for it.
class cMissingArtLog
{
public:
    void Report(const char* what, cHashedString owner, cHashedString name);
    /// Reports an image that no loaded bank has.
    const SubTexture* FindImage(cHashedString bankName, cHashedString image);

private:
    std::set<std::pair<cHashedString, cHashedString>> reported;
};

/// What every pass of one frame works from.
struct sRenderContext
{
    const Replay::sReplayPacket& frame;
    Sim::sViewRect camera; ///< The packet's, with the renderer's adjustment.
    cMissingArtLog& missing;
    sSceneSettings settings = {};
};

} // namespace Rendering
