#pragma once

#include "ui/WidgetInstance.h"
#include "util/HashedString.h"

namespace UI
{

class AnimDefinition;

/// Plays a state of its look, from the state's start; its time stands still while it is hidden.
class DuloAnim final : public WidgetInstance
{
public:
    DuloAnim(const AnimDefinition& definition, Screen& screen);

    void Render(WidgetDrawContext& context) override;

    cHashedString GetState() const { return currentState; }
    void SetState(cHashedString state) { currentState = state; }
    float GetTimeInState() const { return timeInState; }

private:
    float timeInState = 0.0f;
    cHashedString previousState;
    cHashedString currentState;
};

} // namespace UI
