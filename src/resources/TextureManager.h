#pragma once

#include "resources/VirtualTexture.h"
#include "util/ResourceManager.h"
#include "util/Singleton.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Rendering
{

/// Stands in for a missing texture. It is opaque white, so untextured drawing uses it too.
inline constexpr const char* kDefaultTexturePath = "textures/default_empty.tex";

/// Loads textures by path. A released one lives until the second `Flush`, as a frame may still draw with it.
class TextureManager : public cResourceManager<VirtualTexture>, public cSingleton<TextureManager>
{
public:
    const char* GetTypeName() const override { return "Texture"; }

    /// Gives the same grace to a texture that was never in the manager.
    void DeferDelete(std::unique_ptr<VirtualTexture> texture);

    /// Once a frame, on the main thread, after presenting.
    void Flush();

private:
    std::unique_ptr<VirtualTexture> LoadResource(const std::string& name, std::string& path,
                                                 EmptyLoadContext&) override;
    bool CanUnload(VirtualTexture* texture) override;

    std::mutex releasedMutex;
    std::vector<std::unique_ptr<VirtualTexture>> releasedThisFrame;
    std::vector<std::unique_ptr<VirtualTexture>> releasedLastFrame;
};

} // namespace Rendering
