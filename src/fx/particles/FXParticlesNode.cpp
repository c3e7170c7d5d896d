#include "fx/particles/FXParticlesNode.h"

#include "fx/FXInstance.h"
#include "fx/FXMath.h"
#include "fx/FXRenderContext.h"
#include "rendering/device/Effect.h"
#include "rendering/device/EffectManager.h"
#include "rendering/device/PostEffects.h"
#include "rendering/device/RenderState.h"
#include "resources/VirtualTexture.h"

namespace FX
{

using namespace Particle;

bool FXParticlesNode::Load(FXLoadContext& context)
{
    const bool loaded = FXRenderNode::Load(context);
    ++context.instanceStateCount;
    ReadEmitter(context.reader);
    spawn.duration = duration;
    visual.localSpace = spawn.localSpace;
    visual.renderColour = colour;
    visual.shaderParameter1 = shaderParameter1;
    visual.shaderParameter2 = shaderParameter2;
    visual.depth = depthCurve;
    packed = std::make_shared<sPackedParams>(spawn, motion, visual);
    return loaded;
}

void FXParticlesNode::ReadEmitter(BinaryReader& reader)
{
    spawn.shape.kind = reader.Read<ShapeKind>();
    spawn.shape.direction = reader.Read<DirectionMode>();
    spawn.shape.edge = reader.ReadBool();
    spawn.shape.radius.Load(reader);
    spawn.shape.halfExtents = reader.Read<Vect3>();
    spawn.shape.cone = reader.Read<sCone>();
    spawn.emissionRate.Load(reader);
    spawn.speed.Load(reader);
    spawn.speedOffset = reader.Read<sRange>();
    spawn.localSpace = reader.ReadBool();
    motion.acceleration = reader.Read<Vect3>();
    motion.drag = reader.ReadF32();
    spawn.lifetime = reader.Read<sRange>();
    visual.particleColour.Load(reader);
    visual.velocityAligned = reader.ReadBool();
    visual.velocityStretch = reader.ReadF32();
    spawn.rotationSpeed = reader.Read<sRange>();
    spawn.initialRotation = reader.Read<sRange>();
    reader.ReadU32(); // A facing, which is not used.
    for (FloatProperty* size : {&visual.width, &visual.height, &visual.widthVariation, &visual.heightVariation})
        size->Load(reader);
}

bool FXParticlesNode::IsActive(const FXInstance& instance, float time) const
{
    if (lifetimeMode == LifetimeMode::Finite && start + duration + spawn.lifetime.max < time)
        return false;
    return !(instance.IsStopped() && spawn.lifetime.max < time - instance.GetStopTime());
}

int FXParticlesNode::Render(FXRenderContext& context, float time) const
{
    // Outside its own time it goes on, as at its very end.
    const float fraction = GetNodeFraction(time).value_or(1.0f);
    sLook look = LookAt(fraction);
    if (float value = 0.0f; !erosion.Evaluate(fraction, value))
        look.state.erosion = 0.0f;
    const sEmitterKey key{context.instance.GetStateId(), nodeId};
    FXInstanceStateRegistry::EmitterStates* states = FXInstanceStateRegistry::Instance().Find(key.stateId);
    if (!states || !PrepareToDraw(look))
        return 0;

    int alive = 0;
    if (EmitterRecord* emitter = ParticleSystem::Instance().TakeEmitter(key))
    {
        DrawBursts(*emitter, look.state);
        alive = KeepLiveBursts(key, *emitter, time);
    }
    alive += Emit(context, states->try_emplace(nodeId, time).first->second, time, fraction);
    if (context.collectBounds)
        ExtendByCorners(context.bounds, EstimateBounds(spawn, motion, visual), context.GetNodeTransform(time).To2D());
    return alive;
}

bool FXParticlesNode::PrepareToDraw(const sLook& look) const
{
    Rendering::Effect* effect = effectKey ? Rendering::EffectManager::Instance().Find(effectKey) : nullptr;
    if (!effect || textures.empty() || !BindTextures())
        return false;
    FGraphics::FlushBatch();
    effect->SetColour("RGBTint"_hash, FGraphics::GetGlobalTint());
    effect->SetColour("Tint"_hash, look.colour);
    effect->SetFloat("Depth"_hash, FGraphics::GetCurrentDepth());
    ApplyDrawState(look.state);
    for (const int stage : {0, 1})
        FGraphics::SetSamplerState(stage, FGraphics::kLinearClamp);
    FGraphics::SetDirectEffectTechnique(effectKey, look.state.technique);
    return true;
}

/// One draw for each unbroken run of the bursts that the last frame wrote.
void FXParticlesNode::DrawBursts(const EmitterRecord& emitter, const sDrawState& state) const
{
    const FGraphics::VertexBufferHandle buffer = ParticleSystem::Instance().GetDrawnBuffer();
    const Rendering::SubTexture* image = textures.front()->GetImage();
    FGraphics::SetVertexBuffer(buffer);
    for (auto burst = emitter.begin(); burst != emitter.end();)
    {
        const std::optional<std::uint32_t> first = (*burst)->firstVertex;
        std::uint32_t count = (*burst++)->GetVertexCount();
        if (!first)
            continue;
        while (burst != emitter.end() && (*burst)->firstVertex == *first + count)
            count += (*burst++)->GetVertexCount();

        if (state.blend != BlendMode::Erosion)
            FGraphics::DrawWithDirectEffect(count, *first);
        else if (image)
            FGraphics::QueueDisplacementDraw(state.erosion, *image->texture, buffer, count, *first);
    }
}

int FXParticlesNode::KeepLiveBursts(sEmitterKey key, EmitterRecord& emitter, float time) const
{
    ParticleSystem& system = ParticleSystem::Instance();
    int kept = 0;
    system.BeginUpdateBatch(key, time, packed);
    for (std::unique_ptr<ParticleBuffer>& burst : emitter)
        if (const float age = time - burst->spawnTime; age >= 0.0f && age < spawn.lifetime.max)
        {
            kept += static_cast<int>(burst->count);
            system.KeepBurst(std::move(burst));
        }
    system.SubmitUpdateBatch();
    system.FreeEmitter(emitter);
    return kept;
}

int FXParticlesNode::Emit(const FXRenderContext& context, EmitterState& state, float time, float fraction) const
{
    float rate = 0.0f;
    if (!spawn.emissionRate.Evaluate(fraction, rate))
        rate = 0.0f; // Outside its keys, unlike other properties.
    const std::uint32_t count = state.TakeDueCount(time, rate, context.instance.IsStopped());
    if (count == 0)
        return 0;

    const std::uint32_t seed = state.NextBurstSeed(context.instance.seed);
    // Not the fraction of the node time: effects are tuned to this remainder.
    const std::optional<float> nodeTime = GetNodeTime(time);
    const float spawnTime = nodeTime ? std::fmod(*nodeTime, duration) : 0.0f;
    if (count < ParticleSystem::kVertexCapacity / kVerticesPerParticle)
        if (std::unique_ptr<ParticleBuffer> burst = ParticleBuffer::Create(count, context.GetNodeTransform(time), time))
            ParticleSystem::Instance().SubmitBurst({context.instance.GetStateId(), nodeId}, spawnTime, seed,
                                                   std::move(burst), packed);
    return static_cast<int>(count);
}

void FXParticlesNode::DrawDebug(FXRenderContext& context, float time) const
{
    constexpr Colour32 kGreen{0, 255, 0, 255};
    const Matrix4 world = context.GetNodeTransform(time);
    const auto turned = [&](Vect3 angles) { return Matrix4::Multiply(MakeRotation(angles), world); };
    const auto raised = [&](float z) { return Matrix4::Multiply(Matrix4().SetTranslation({0.0f, 0.0f, z}), world); };
    const float radius = spawn.shape.radius.ValueAt(GetNodeFraction(time).value_or(1.0f));
    const Vect3 half = spawn.shape.halfExtents;
    const AABB face = AABB::FromCentre({}, Flatten(half));
    switch (spawn.shape.kind)
    {
    case ShapeKind::Point:
        return context.batch.AddBox(AABB::FromCentre({}, {2.0f, 2.0f}), world, kGreen);
    case ShapeKind::Circle:
        return context.batch.AddCircle(radius, world, kGreen);
    case ShapeKind::Rectangle:
        return context.batch.AddBox(face, world, kGreen);
    case ShapeKind::Sphere:
        for (const Vect3 angles : {Vect3{}, {Math::kPi / 2.0f, 0.0f, 0.0f}, {0.0f, Math::kPi / 2.0f, 0.0f}})
            context.batch.AddCircle(radius, turned(angles), kGreen);
        return;
    case ShapeKind::Box:
        for (const float z : {-half.z, half.z})
            context.batch.AddBox(face, raised(z), kGreen);
        for (const Vect3 corner :
             {half, {-half.x, half.y, half.z}, {half.x, -half.y, half.z}, {-half.x, -half.y, half.z}})
            context.batch.AddLine(world.TransformPoint(corner), world.TransformPoint({corner.x, corner.y, -half.z}),
                                  kGreen);
    }
}

} // namespace FX
