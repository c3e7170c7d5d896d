#pragma once

#include <cstdint>

class cStringBuilder;

namespace Sim
{

/// Recognises a movement of an analog stick. It stays failed or succeeded until it is reset.
class StickInputGesture
{
public:
    enum class State : std::uint32_t
    {
        None = 0,
        Started = 1,
        Failed = 2,
        Succeeded = 3,
    };

    virtual ~StickInputGesture() = default;

    /// The new state when this call changed it, else `None`.
    virtual State Update(std::int32_t level, float angle) = 0;
    virtual void Reset() = 0;
    virtual void AppendDebugText(cStringBuilder& text) const;

    State GetState() const { return state; }

protected:
    State state = State::None;
};

/// A fully pushed stick turned from one angle to another without going back. Angles are in radians.
class RotateStickGesture final : public StickInputGesture
{
public:
    RotateStickGesture(float startAngle, float endAngle, float errorAngle, bool clockwise);

    State Update(std::int32_t level, float angle) override;
    void Reset() override;
    void AppendDebugText(cStringBuilder& text) const override;

private:
    State NextState(std::int32_t level, float angle) const;
    /// How far `angle` lies beyond `mark` in the gesture's direction of turning.
    float Lead(float angle, float mark) const;

    float startAngle;
    float endAngle;
    float errorAngle;
    bool clockwise;
    float lastAngle = 0.0f;
};

} // namespace Sim
