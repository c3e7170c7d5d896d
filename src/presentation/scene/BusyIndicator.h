#pragma once

#include <optional>

namespace Rendering
{

/// Times the icon that shows while the profile is saved or loaded: one second for a short wait, and at least three
/// for a longer one.
class cBusyIndicator
{
public:
    void BeginBusy();
    void EndBusy();

    /// Once a frame. Gives the icon's pulsing alpha while it shows.
    std::optional<float> Update(float dt);

private:
    enum class State
    {
        Hidden,
        FirstSecond,
        WhileBusy,
    };

    State state = State::Hidden;
    int openPeriods = 0;
    float seconds = 0.0f;
};

} // namespace Rendering
