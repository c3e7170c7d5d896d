#include "fx/FXInstance.h"

#include "fx/FXManager.h"
#include "fx/FXMath.h"
#include "fx/FXRenderContext.h"
#include "fx/nodes/FXNode.h"

#include <algorithm>
#include <atomic>

namespace FX
{
namespace
{

constexpr std::ptrdiff_t kMaxOlderSamples = 50;

std::atomic<std::uint32_t> lastUniqueId = 0;

} // namespace

void AppendTrailSample(std::vector<sTrailSample>& samples, const sTrailSample& sample, float window)
{
    if (!samples.empty() && !(sample.time > samples.back().time))
        return;
    if (!samples.empty() && sample.time > samples.front().time + window)
        std::erase_if(samples, [&](const sTrailSample& old) { return old.time < sample.time - window; });
    if (std::ssize(samples) > kMaxOlderSamples)
        samples.erase(samples.begin(), samples.end() - kMaxOlderSamples);
    samples.push_back(sample);
}

FXInstance::FXInstance() : uniqueId(++lastUniqueId) {}

FXInstance::FXInstance(cHashedString id, const FXObjectData& definition, const sTransformBlock& block)
    : sTransformBlock(block), definitionId(id), uniqueId(++lastUniqueId)
{
    if (definition.hasInstanceState)
        state = cStateReference(static_cast<StateId>(uniqueId));
}

const FXObjectData* FXInstance::FindDefinition() const
{
    return definitionId ? FXManager::Instance().GetById(definitionId) : nullptr;
}

void FXInstance::Stop()
{
    if (!std::exchange(stopped, true))
        stopTime = GetTime();
}

bool FXInstance::IsActive() const
{
    const FXObjectData* definition = FindDefinition();
    return definition && IsAnyLive(definition->roots, *this, GetTime());
}

int FXInstance::Render(FXRenderContext& context) const
{
    const FXObjectData* definition = FindDefinition();
    if (!definition)
        return 0;
    if (context.layer == TreeLayer::Both)
        return DrawChildren(definition->roots, context, GetTime());
    return DrawChild(*definition->roots[context.layer == TreeLayer::First ? 0 : 1], context, GetTime());
}

void FXInstance::RecordTrailSample(const Matrix4& newTransform)
{
    const FXObjectData* definition = FindDefinition();
    std::vector<sTrailSample>& samples = data.trailSamples;
    if (definition && (samples.empty() || age - samples.back().time > definition->trailSampleInterval))
        AppendTrailSample(samples, {newTransform.To2D(), age}, definition->trailWindow);
}

void FXInstance::ApplyTrailSample(float time, Matrix4& matrix) const
{
    const auto later = std::ranges::upper_bound(data.trailSamples, time, {}, &sTrailSample::time);
    if (later == data.trailSamples.begin())
        return;

    const float* element = std::prev(later)->transform.m;
    for (const int index : {0, 1, 3, 4, 5, 7})
        matrix.m[index] = *element++;
}

Matrix4 FXInstance::GetTransformAt(float time) const
{
    Matrix4 result = transform;
    ApplyTrailSample(time, result);
    return result;
}

AABB FXInstance::GetBounds() const
{
    if (HasArea(data.explicitBounds))
        return data.explicitBounds;
    const FXObjectData* definition = FindDefinition();
    if (!definition)
        return {};

    // Two corners only: effects are authored with bounds that are generous enough for this.
    const Matrix4 placement = GetTransformAt(age);
    return AABB::FromPoints(placement.TransformPoint2D(definition->bounds.min),
                            placement.TransformPoint2D(definition->bounds.max));
}

bool FXInstance::IsOffScreen(Vect2 centre, float zoom, const AABB& view) const
{
    const float scale = 1.0f / zoom;
    return !GetBounds().Intersects({(view.min - centre) * scale, (view.max - centre) * scale});
}

} // namespace FX
