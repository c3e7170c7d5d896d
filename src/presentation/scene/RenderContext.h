#pragma once

#include "fx/peg/PEGEffectInstance.h"
#include "presentation/scene/SceneSettings.h"
#include "sim/output/EffectSpawnParams.h"
#include "sim/output/ReplayPacket.h"
#include "util/AABB.h"

#include <set>
#include <vector>

namespace Input
{
class ControllerInterface;
}

namespace FX
{
class FXSpriteBatch;
struct sPlacedText;
} // namespace FX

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
    PEGInstanceSpan PegEffects(PEGCategory category) const;
    PEGInstanceSpan PegEffects(PEGCategory category, std::int32_t ownerId) const;

    const Replay::sReplayPacket& frame;
    Sim::sViewRect camera; ///< The packet's, with the renderer's adjustment.
    FX::FXSpriteBatch& effectBatch;
    cMissingArtLog& missing;
    const Input::ControllerInterface* glyphSource = nullptr;
    sSceneSettings settings = {};
    std::vector<FX::sPlacedText>* placedTexts = nullptr; ///< Over the items that they follow, empty at the start.
    const std::vector<FX::sPlacedText>* lastPlacedTexts = nullptr; ///< Those of the frame before.
    const std::vector<AABB>* coveredAreas = nullptr;               ///< Where the screens draw over the world.
};

} // namespace Rendering
