#pragma once

#include "resources/BitmapFont.h"
#include "util/ResourceManager.h"
#include "util/Singleton.h"

/// Loads fonts by name from the folder "fonts", each with all of its sizes. The texture manager must outlive it.
class BitmapFontManager : public cResourceManager<BitmapFont>, public cSingleton<BitmapFontManager>
{
public:
    const char* GetTypeName() const override { return "Font"; }

    BitmapFont* LoadFont(std::string_view name, cHashedString id = {}) { return Load(name, id); }

    /// The variant that is sharpest at a size in units of the reference screen, on a viewport of so many pixels.
    const BitmapFont* FindFontForSize(cHashedString id, float size, Vect2 viewportSize) const;

private:
    std::unique_ptr<BitmapFont> LoadResource(const std::string& name, std::string& path, EmptyLoadContext&) override;
};
