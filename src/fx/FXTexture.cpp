#include "fx/FXTexture.h"

#include "animation/AnimationManager.h"
#include "animation/SpriteAnim.h"
#include "fx/FXFormat.h"
#include "fx/FXObjectData.h"
#include "fx/nodes/FXNode.h"
#include "rendering/device/RenderState.h"
#include "rendering/device/Textures.h"
#include "resources/TextureBankManager.h"
#include "util/Log.h"

namespace FX
{
namespace
{

void BindToStage(const Rendering::SubTexture& image, int stage)
{
    if (stage == 0)
        FGraphics::BindImage(image);
    else
        FGraphics::SetTextureStage(image.texture->texture.get(), stage);
}

} // namespace

void FXTexture::DrawQuad(const SpriteQuad& quad, const sDrawState& state) const
{
    if (const Rendering::SubTexture* image = GetImage())
        DrawTexturedQuad(quad, *image, state);
}

void FXTexture::AddToBatch(FXSpriteBatch& batch, const SpriteQuad& quad, const sDrawState& state) const
{
    if (const Rendering::SubTexture* image = GetImage())
        batch.AddSprite(quad, *image, state);
}

bool FXStaticTexture::Load(FXLoadContext& context)
{
    imageName = cHashedString(ReadName(context.reader, kMaxImageNameLength));
    bankId = context.definition.textureBank;
    return true;
}

const Rendering::SubTexture* FXStaticTexture::GetImage() const
{
    if (!image)
        image = Rendering::TextureBankManager::Instance().FindSubTextureById(bankId, imageName);
    return image;
}

bool FXStaticTexture::Bind(int stage) const
{
    if (GetImage())
        BindToStage(*image, stage);
    else
        FGraphics::SetTextureStage(FGraphics::GetBuiltInTexture(), stage);
    return image != nullptr;
}

FXSpriteAnimTexture::~FXSpriteAnimTexture()
{
    LogError(LogChannel::Load, "FXSpriteAnimTexture::~FXSpriteAnimTexture( 0x%x )", loadedCanim.value);
}

bool FXSpriteAnimTexture::Load(FXLoadContext& context)
{
    const std::string canim(ReadName(context.reader));
    animationName = cHashedString(ReadName(context.reader));
    context.reader.ReadU32(); // A frame, which is not used.
    if (canim.empty())
        return true;
    if (!canims.Add(canim, context.definition.nameHash))
        return false;

    loadedCanim = cHashedString(canim);
    LogError(LogChannel::Load, "FXSpriteAnimTexture::InternalLoad %s ( %s = 0x%x )", context.definition.name.c_str(),
             canim.c_str(), loadedCanim.value);
    return true;
}

bool FXSpriteAnimTexture::Bind(int stage) const
{
    const auto* sprite = dynamic_cast<const Animation::cSpriteAnim*>(
        Animation::cAnimationManager::Instance().FindAnimation(loadedCanim, animationName));
    const Rendering::SubTexture* image = sprite ? Animation::ResolveSpriteTextures(*sprite) : nullptr;
    if (image)
        BindToStage(*image, stage);
    return image != nullptr;
}

std::unique_ptr<FXTexture> CreateTexture(std::string_view kind)
{
    if (kind == kStaticTextureKind || kind == kErosionTextureKind)
        return std::make_unique<FXStaticTexture>();
    return kind == kAnimatedTextureKind ? std::make_unique<FXSpriteAnimTexture>() : nullptr;
}

} // namespace FX
