#pragma once

#include "util/Vect2.h"

/// Keeps what the map draws inside its widget: the viewport shrinks to the widget's rectangle, and the view
/// stretches the widget's screen units over it, so that the map draws in screen units as before.
class cMapClip
{
public:
    cMapClip(Vect2 centre, Vect2 size);
    cMapClip(const cMapClip&) = delete;
    cMapClip& operator=(const cMapClip&) = delete;
    /// Draws what is pending first.
    ~cMapClip();
};
