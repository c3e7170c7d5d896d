#pragma once

#include "sim/core/SimComponent.h"
#include "util/HashedString.h"
#include "util/Vect2.h"

#include <cstddef>
#include <vector>

namespace Sim
{

/// Keeps the newest decals on walls and floors, and fades out the ones they replace.
class cSplatManager final : public cSimComponent
{
public:
    explicit cSplatManager(cSimulation& simulation);

    void AddSplat(Vect2 position, Vect2 scale, cHashedString image, float rotation);

    const char* GetName() const override { return "splatmanager"; }
    void AddRenderPackets(Replay::sReplayPacket& frame, const sViewRect& view) override;
    void OnLevelStart() override;
    void Update(float dt) override;

private:
    struct sSplat
    {
        Vect2 position;
        Vect2 scale;
        cHashedString image;
        float rotation = 0.0f;
        float alpha = 1.0f;
    };

    std::vector<sSplat> live;
    std::vector<sSplat> fading;
    std::size_t oldest = 0;
};

} // namespace Sim
