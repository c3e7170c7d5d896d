#pragma once

#include "platform/gpu/Object.h"
#include "platform/gpu/Pipeline.h"
#include "util/Colour.h"

#include <array>

namespace Gpu
{

/// What a draw writes to. A pixel shader's output N goes to colour N, or nowhere when that is null.
struct sTargets
{
    std::array<const Texture*, 3> colours{};
    const Texture* depth = nullptr; ///< May be larger than the others.
};

/// Directs draws into textures.
class Framebuffer : public Object
{
public:
    Framebuffer();
    ~Framebuffer();

    void Bind(const sTargets& newTargets);
    const sTargets& GetTargets() const { return targets; }

    /// Sets colour 0, makes the other colours transparent black, and the depth farthest if it is being written.
    void Clear(const sRect& area, const Colour& colour);

    /// Stretches an area of colour 0 over the whole destination, without filtering.
    void CopyTo(const sRect& area, const Texture& destination);

private:
    sTargets targets;
    unsigned copyName = 0;
};

} // namespace Gpu
