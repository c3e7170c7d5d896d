#pragma once

#include "presentation/view/LayerTiler.h"
#include "sim/output/CameraEvents.h"

#include <span>
#include <vector>

/// The tilers of a level's generated layers, and the keyframed change of parallax that scripts can play.
class cLayerTilerSet
{
public:
    explicit cLayerTilerSet(std::span<const Sim::sLevelLayer> layers);

    void SetLayerVelocity(std::int32_t layerId, Vect2 velocity, float blendSeconds);
    /// Starts from plain parallax. Keys play only when the first is at time 0.
    void SetParallaxKeys(std::span<const Sim::sParallaxKey> newKeys);

    void Update(float dt);
    void FillPacket(Replay::sSceneryFrameData& frame) const;

private:
    void AdvanceParallax(float dt);

    std::vector<cLayerTiler> tilers;
    Sim::sParallaxKey parallax; ///< The present time and value.
    std::vector<Sim::sParallaxKey> keys;
};
