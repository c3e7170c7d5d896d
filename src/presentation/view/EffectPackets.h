#pragma once

#include "fx/FXInstance.h"
#include "fx/peg/PEGInstanceLists.h"
#include "sim/core/Fwd.h"
#include "sim/output/RenderPackets.h"

#include <optional>

namespace Replay
{

/// An effect as it is in one frame.
struct sFXReplayPacket final : cRenderableObjectPacket
{
    static constexpr cHashedString kType = "fxreplay"_hash;

    cHashedString GetType() const override { return kType; }
    void Reset() override { instance.reset(); }

    std::optional<FX::FXInstance> instance;
    bool behind = false; ///< Of its owner or, on a level layer, of the tiles; its depth is then the layer's id.
    bool stencil = false;
    bool followsOwner = false; ///< Its texts then keep clear of those over other owners.
};

/// The PEG effects of one frame.
struct sPEGReplayPacket final : cRenderableObjectPacket
{
    static constexpr cHashedString kType = "pegreplay"_hash;

    cHashedString GetType() const override { return kType; }
    void Reset() override {}

    sPEGFrameData data;
};

/// Next to its owner in an item list, or else at the list's end; or among the effects of the level's layers.
void AddFXPacket(sReplayPacket& frame, const FX::FXInstance& instance, const Sim::sEffectSpawnParams& request);

void AddPegEffects(sReplayPacket& frame, const PEGInstanceLists& lists);
/// Empty for a frame that was given none.
const sPEGFrameData& GetPegEffects(const sReplayPacket& frame);

} // namespace Replay
