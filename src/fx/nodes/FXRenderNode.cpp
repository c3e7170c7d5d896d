#include "fx/nodes/FXRenderNode.h"

#include "fx/FXInstance.h"
#include "fx/FXMath.h"
#include "fx/FXRenderContext.h"
#include "rendering/device/EffectManager.h"
#include "rendering/device/RenderState.h"

namespace FX
{
namespace
{

using FGraphics::EffectKind;
using Rendering::EffectManager;

EffectKind ShaderKindOf(std::string_view name)
{
    if (name == kErosionShader)
        return EffectKind::Erosion;
    if (name == kParticleShader)
        return EffectKind::Particle;
    return name == kParticleErodeShader ? EffectKind::ParticleAlphaErode : EffectKind::Default;
}

} // namespace

FXRenderNode::~FXRenderNode()
{
    if (effectKey && EffectManager::Exists())
        EffectManager::Instance().Release(effectKey);
}

bool FXRenderNode::Load(FXLoadContext& context)
{
    BinaryReader& reader = context.reader;
    ChooseShader(ReadName(reader));
    if (context.version >= kVersionWithTechnique)
        drawState.technique = reader.ReadI32();
    colour.Load(reader);
    for (FloatProperty* property : {&erosion, &shaderParameter1, &shaderParameter2})
        property->Load(reader);
    drawState.blend = reader.Read<BlendMode>();
    ReadKeys(reader, depthCurve);

    for (std::uint32_t left = reader.ReadIndex(FGraphics::kTextureStageCount + 1); left > 0; --left)
    {
        std::unique_ptr<FXTexture> texture = CreateTexture(ReadName(reader));
        if (!texture || !texture->Load(context))
            return false;
        textures.push_back(std::move(texture));
    }
    return true;
}

void FXRenderNode::ChooseShader(std::string_view name)
{
    drawState.shader = ShaderKindOf(name);
    if (EffectManager::Exists())
        effectKey = EffectManager::Instance().Load("shaders/" + std::string(name));
}

FXRenderNode::sLook FXRenderNode::LookAt(float fraction, float defaultParameter1) const
{
    sLook look{Colour::FromBytes(colour.ValueAt(fraction, kOpaqueWhite)),
               {shaderParameter1.ValueAt(fraction, defaultParameter1), shaderParameter2.ValueAt(fraction)},
               drawState};
    look.state.erosion = erosion.ValueAt(fraction);
    return look;
}

std::optional<float> FXRenderNode::GetFractionUnlessStopped(const FXRenderContext& context, float time) const
{
    return context.instance.IsStopped() ? std::nullopt : GetNodeFraction(time);
}

bool FXRenderNode::BindTextures() const
{
    bool allBound = true;
    for (int stage = 0; stage < std::ssize(textures); ++stage)
        allBound &= textures[stage]->Bind(stage);
    return allBound;
}

void ExtendByQuad(AABB& bounds, const SpriteQuad& quad)
{
    for (const SpriteQuad::sCorner& corner : quad.corners)
        bounds.Extend(Flatten(corner.position));
}

} // namespace FX
