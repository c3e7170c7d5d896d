#pragma once

#include "input/InputEvent.h"
#include "util/Vect2.h"

namespace UI
{

/// An input event as screens and widget instances take it.
struct sInputRecord
{
    Input::sInputEvent event;
    /// In the receiver's own frame: screen units (0 to 1, y up) for a screen, local units for an instance.
    Vect2 pointer;
};

} // namespace UI
