#include "ui/widgets/Image.h"

#include "ui/WidgetDefinitions.h"
#include "ui/WidgetDrawing.h"

namespace UI
{

DuloImage::DuloImage(const ImageDefinition& definition, Screen& screen) : WidgetInstance(definition, screen) {}

const ImageDefinition& DuloImage::Definition() const
{
    return static_cast<const ImageDefinition&>(GetDefinition());
}

void DuloImage::Render(WidgetDrawContext& context)
{
    const WidgetTextureMap& textures = ownMapInUse ? ownTextures : Definition().textures;
    const WidgetTextureMap::sEntry* entry = textures.Find(currentImage);
    if (!entry || !entry->texture)
        return;
    const Colour32 kept = context.tint;
    context.tint = TintColour(context, GetColour());
    DrawEntrySprite(context, *this, *entry);
    context.tint = kept;
}

void DuloImage::SetImage(const char* imageName)
{
    const std::string_view name = imageName ? imageName : "";
    ownMapInUse = true;
    currentImage = cHashedString(name);
    ownTextures.Set(currentImage, kOpaqueWhite, name);
}

void DuloImage::ReleaseTextures()
{
    ownTextures.Clear();
    ownMapInUse = false;
}

void Image::ShowImage(cHashedString name) const
{
    if (DuloImage* instance = Get())
        instance->ShowImage(name);
}

void Image::SetImage(const std::string& name) const
{
    if (DuloImage* instance = Get())
        instance->SetImage(name.c_str());
}

std::unique_ptr<WidgetInstance> ImageDefinition::Instantiate(Screen& screen) const
{
    return std::make_unique<DuloImage>(*this, screen);
}

} // namespace UI
