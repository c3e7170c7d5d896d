#include "rendering/device/ActorShading.h"

#include "rendering/device/Device.h"
#include "rendering/device/Effect.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace FGraphics
{
namespace
{

constexpr std::size_t kDeepestStack = 20;
constexpr Vector4 kRestingSLC{0.0f, 1.0f, 1.0f, 1.0f};

bool AreClose(const Vector4& a, const Vector4& b)
{
    constexpr float kTolerance = 1e-6f;
    return std::ranges::equal(a, b, [](float x, float y) { return std::abs(x - y) < kTolerance; });
}

bool AreAlike(const sActorShading& a, const sActorShading& b)
{
    return a.unlitOpacity == b.unlitOpacity && a.technique == b.technique && AreClose(a.shadingSLC, b.shadingSLC) &&
           AreClose(a.tintInfo, b.tintInfo) && AreClose(a.globalBloom, b.globalBloom);
}

void Send(const sActorShading& shading)
{
    Rendering::Effect& effect = *GetEffect(EffectKind::Actors);
    effect.SetVector("TintInfo"_hash, shading.tintInfo);
    effect.SetVector("ShadingSLC"_hash, shading.shadingSLC);
    effect.SetColour("GlobalTint"_hash, GetGlobalTint());
    effect.SetVector("GlobalBloom"_hash, shading.globalBloom);
    effect.SetFloat("UnlitOpacity"_hash, shading.unlitOpacity);
}

} // namespace

void PushActorShading(const sActorShading& shading)
{
    std::vector<sActorShading>& stack = Device().batch.shadingStack;
    sActorShading entry = shading;
    if (!stack.empty())
        std::ranges::transform(entry.tintInfo, stack.back().tintInfo, entry.tintInfo.begin(), std::plus());

    if (stack.empty() || !AreAlike(entry, stack.back()))
        Send(entry);
    if (stack.size() < kDeepestStack) // One more is applied, but not kept.
        stack.push_back(entry);
}

void PopActorShading()
{
    std::vector<sActorShading>& stack = Device().batch.shadingStack;
    sActorShading popped{.unlitOpacity = 0.0f, .shadingSLC = {}};
    if (!stack.empty())
    {
        popped = stack.back();
        stack.pop_back();
    }

    if (!stack.empty())
    {
        if (!AreAlike(popped, stack.back()))
            Send(stack.back());
    }
    else if (!AreClose(popped.shadingSLC, kRestingSLC) || !AreClose(popped.tintInfo, {}))
        SetTextureStage(nullptr, 1);
}

} // namespace FGraphics
