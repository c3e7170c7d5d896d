#include "screens/campaign/hud/WidgetTween.h"

#include "ui/Widget.h"
#include "ui/WidgetInstance.h"
#include "util/Colour.h"
#include "util/Matrix4.h"

namespace
{

// Above zero, so that a curve whose first key is at 0 acts from the first application.
constexpr float kSmallestProgress = 0.000001f;

/// The tween's progress in (0, 1]. A duration that is not positive counts as over.
float Progress(float time, float duration)
{
    if (!(duration > 0.0f))
        return 1.0f;
    const auto x = static_cast<float>(static_cast<double>(time) / duration);
    return std::max(std::min(x, 1.0f), kSmallestProgress);
}

/// Moves the instance so that its absolute position becomes `target`.
void PlaceAbsolute(UI::WidgetInstance& instance, Vect2 target)
{
    const Vect2 local = instance.GetPosition();
    const Vect2 absolute = instance.GetAbsolutePosition();
    const auto move = [](float own, float to, float now) {
        return static_cast<float>(static_cast<double>(own) + (static_cast<double>(to) - now));
    };
    instance.SetPosition({move(local.x, target.x, absolute.x), move(local.y, target.y, absolute.y)});
}

} // namespace

void WidgetTween::Apply(UI::Widget& widget, float ease) const
{
    const float at = Math::Ease(Progress(time, duration), ease);
    UI::WidgetInstance* instance = widget.GetInstance();
    if (Vect2 factors; scale.Evaluate(at, factors) && instance)
        instance->SetTransform(Matrix4().SetScale({factors.x, factors.y, 0.0f}));
    if (Vect2 target; position.Evaluate(at, target) && instance)
        PlaceAbsolute(*instance, target);
    if (float opacity = 0.0f; alpha.Evaluate(at, opacity))
        widget.SetColour(Colour{1.0f, 1.0f, 1.0f, opacity}.ToBytes());
}

WidgetTween& WidgetTweenMap::Get(UI::Widget& widget)
{
    return tweens[&widget];
}

void WidgetTweenMap::StartPop(UI::Widget& widget)
{
    WidgetTween& tween = Get(widget);
    tween.time = 0.0f;
    tween.duration = kPopDuration;
    tween.scale.keys.clear();
    tween.scale.AddKey(0.0f, {1.0f, 1.0f});
    tween.scale.AddKey(0.1f, {1.5f, 1.5f});
    tween.scale.AddKey(0.6f, {1.0f, 1.0f});
    tween.scale.AddKey(1.0f, {1.0f, 1.0f});
}

void WidgetTweenMap::Update(float dt)
{
    for (auto entry = tweens.begin(); entry != tweens.end();)
    {
        WidgetTween& tween = entry->second;
        if (!(tween.duration >= tween.time))
        {
            entry = tweens.erase(entry);
            continue;
        }
        tween.time = static_cast<float>(static_cast<double>(tween.time) + dt);
        tween.Apply(*entry->first, 0.0f);
        ++entry;
    }
}
