#include "presentation/view/FOWView.h"

#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/game/FogOfWarComponent.h"
#include "sim/output/GameEvents.h"
#include "sim/output/ReplayPacket.h"
#include "util/Math.h"

#include <algorithm>

namespace
{

constexpr int kCircleSlices = 12;
constexpr float kSliceAngle = Math::kTwoPi / kCircleSlices;
constexpr float kClipMargin = 0.5f;
constexpr float kNegligible = 1e-6f;
constexpr float kShadowFadeSeconds = 1.0f;

Sim::ItemId ItemOf(const sFOWShadow& shadow)
{
    return shadow.snapshot.itemId;
}

void AppendCircle(const sFOWRevealShape& shape, std::vector<Vect2>& triangles)
{
    const auto rimAt = [&](int slice) {
        return shape.position + Vect2::FromAngle(float(slice % kCircleSlices) * kSliceAngle) * shape.radius;
    };
    for (int slice = 0; slice < kCircleSlices; ++slice)
        triangles.insert(triangles.end(), {shape.position, rimAt(slice), rimAt(slice + 1)});
}

void AddShadowPacket(const sFOWShadow& shadow, Replay::sReplayPacket& frame)
{
    auto& packet = frame.pool.Acquire<Replay::sShadowRenderPacket>();
    packet = shadow.snapshot;
    packet.colour.multiply.a *= std::clamp(shadow.timeLeft / kShadowFadeSeconds, 0.0f, 1.0f);
    frame.Layer(Sim::DrawLayer::Middle).push_back(&packet);
}

} // namespace

void cFOWView::Reset()
{
    fogEnabled = true;
    reported.clear();
    shown.clear();
    shadows.clear();
}

void cFOWView::SetFog(bool enabled, float value)
{
    fogEnabled = enabled;
    fogValue = value;
}

void cFOWView::HandleFOWEvent(const Sim::cFOWEvent& event)
{
    if (event.mode == Sim::FOWMode::Reveal)
        AddRevealShape(event);
    else if (event.item && event.mode == Sim::FOWMode::AddShadow)
        AddShadow(*event.item);
    else if (event.item && event.mode == Sim::FOWMode::RemoveShadow)
        RemoveShadow(event.item->GetId());
}

void cFOWView::AddShadow(const Sim::cGameItem& item)
{
    const Sim::sFogOfWarAttributes* attributes = item.GetAttributes().fogOfWar.get();
    if (!attributes || std::ranges::find(shadows, item.GetId(), ItemOf) != shadows.end())
        return;
    sFOWShadow& shadow = shadows.emplace_back();
    shadow.timeLeft = attributes->shadowDuration;
    shadow.snapshot.itemId = item.GetId();
    shadow.snapshot.colour.multiply = Colour::FromBytes(attributes->shadowTint);
    item.CapturePose(shadow.snapshot.pose);
}

void cFOWView::RemoveShadow(Sim::ItemId itemId)
{
    std::erase_if(shadows, [itemId](const sFOWShadow& shadow) { return ItemOf(shadow) == itemId; });
}

void cFOWView::AddRevealShape(const Sim::cFOWEvent& event)
{
    reported.push_back({event.item ? event.item->GetId() : Sim::kNoItem, event.position, event.direction, event.angle,
                        event.radius, event.cone});
}

void cFOWView::Update(float dt)
{
    for (sFOWShadow& shadow : shadows)
        shadow.timeLeft -= dt;
    std::erase_if(shadows, [](const sFOWShadow& shadow) { return shadow.timeLeft <= 0.0f; });
    std::swap(shown, reported);
    reported.clear();
}

void cFOWView::FillPacket(Replay::sReplayPacket& frame)
{
    frame.fogEnabled = fogEnabled;
    if (!fogEnabled)
        return;
    frame.fogValue = fogValue;
    for (const sFOWRevealShape& shape : shown)
    {
        if (!(shape.radius > 0.0f))
            continue;
        if (shape.cone)
            AppendCone(shape, frame.cameraRect.Bounds(), frame.fogShapes);
        else
            AppendCircle(shape, frame.fogShapes);
    }
    for (const sFOWShadow& shadow : shadows)
        AddShadowPacket(shadow, frame);
}

void cFOWView::AppendCone(const sFOWRevealShape& shape, AABB view, std::vector<Vect2>& triangles)
{
    const Vect2 direction = shape.direction.Length() < kNegligible ? Vect2{0.0f, 1.0f} : shape.direction;
    const float halfAngle = std::abs(shape.angle) < kNegligible ? Math::kPi : shape.angle / 2.0f;
    Sim::sLightCone cone = Sim::MakeLightCone(direction * shape.radius, shape.position, halfAngle);
    view.Extend(shape.position);
    cone.clipBox = view.Grown(kClipMargin);

    litVertices.clear();
    volume.Build(cone, simulation, litVertices);
    for (const Sim::sLightVertex& vertex : litVertices)
        triangles.push_back(vertex.position);
}
