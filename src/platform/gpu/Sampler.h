#pragma once

#include "platform/gpu/Object.h"

#include <cstdint>

namespace Gpu
{

enum class AddressMode : std::uint8_t
{
    Wrap,
    Clamp,
    Mirror,
};

enum class Filter : std::uint8_t
{
    Point,
    Linear,
    Anisotropic, ///< The same as linear for sprites, which always face the screen.
    None,        ///< As the mip filter: only the largest level is read.
};

struct sSamplerState
{
    AddressMode addressU = AddressMode::Clamp;
    AddressMode addressV = AddressMode::Clamp;
    Filter minFilter = Filter::Point;
    Filter magFilter = Filter::Point;
    Filter mipFilter = Filter::None;
    float mipBias = 0.0f;

    bool operator==(const sSamplerState&) const = default;
};

/// How one texture unit reads, whatever texture it holds.
class Sampler : public Object
{
public:
    explicit Sampler(int unit);
    ~Sampler();

    /// Sends nothing when the state is the one in force.
    void Set(const sSamplerState& newState);
    const sSamplerState& GetState() const { return state; }

private:
    void Send() const;

    sSamplerState state;
};

} // namespace Gpu
