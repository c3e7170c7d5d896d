#pragma once

#include "util/Curve.h"

#include <map>

namespace UI
{
class Widget;
}

/// A keyed animation of one widget's scale, absolute position and opacity over normalised time 0 to 1, stretched
/// over `duration` seconds. Its owner advances `time` and applies it to a handle each frame; the tween keeps no
/// reference to the widget. An empty curve leaves its property alone.
struct WidgetTween
{
    /// Sets the properties whose curves hold a value at the current time, eased by `ease` (0 is linear).
    void Apply(UI::Widget& widget, float ease) const;

    float time = 0.0f;     ///< Seconds elapsed.
    float duration = 1.0f; ///< Seconds.
    Vect2Curve scale;      ///< Replaces the widget's whole transform.
    Vect2Curve position;   ///< Absolute: the widget's own position plus its parents'.
    FloatCurve alpha;      ///< 0 to 1.
};

/// The tweens of a screen's widgets, each applied linearly once a frame and dropped the frame after it ends.
class WidgetTweenMap
{
public:
    static constexpr float kPopDuration = 0.5f;

    /// The widget's tween, a default one when it has none.
    WidgetTween& Get(UI::Widget& widget);
    /// (Re)starts the widget's pop: a quick growth to one and a half times its size and back.
    void StartPop(UI::Widget& widget);
    /// Advances and applies every tween that has not ended; forgets those that ended the frame before.
    void Update(float dt);

private:
    std::map<UI::Widget*, WidgetTween> tweens;
};
