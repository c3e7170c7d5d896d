#pragma once

#include "ui/Widget.h"
#include "ui/WidgetInstance.h"
#include "ui/WidgetTextureMap.h"
#include "util/HashedString.h"

#include <string>

namespace UI
{

class ImageDefinition;

/// Draws one texture chosen by name: from its definition's map, or from its own once it loads one itself.
class DuloImage final : public WidgetInstance
{
public:
    DuloImage(const ImageDefinition& definition, Screen& screen);

    void Render(WidgetDrawContext& context) override;

    /// Shows the texture of that name from the map in use.
    void ShowImage(cHashedString image) { currentImage = image; }
    /// Loads "textures/ui/<name>" into the image's own map and shows it; an empty name shows nothing.
    void SetImage(const char* imageName);
    /// Releases the textures it loaded itself, so that it draws from its definition's map again.
    void ReleaseTextures();

    cHashedString GetImage() const { return currentImage; }
    bool HasLoadedTextures() const { return ownMapInUse; }

private:
    const ImageDefinition& Definition() const;

    bool ownMapInUse = false;
    WidgetTextureMap ownTextures;
    cHashedString currentImage;
};

/// A form's handle on an image; each call does nothing while it is unbound.
class Image final : public TypedWidget<DuloImage, WidgetType::Image>
{
public:
    /// Picks one of the pictures that the image's texture map already holds.
    void ShowImage(cHashedString name) const;
    /// Loads "textures/ui/<name>" into the image; an empty name shows nothing.
    void SetImage(const std::string& name) const;
};

} // namespace UI
