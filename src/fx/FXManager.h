#pragma once

#include "fx/FXInstance.h"
#include "fx/FXObjectData.h"
#include "util/ResourceManager.h"
#include "util/Singleton.h"

namespace FX
{

/// Loads "fx/<name>.fx", on any thread, and gives the particle heap its memory. Instances hold no reference: whoever
/// makes them keeps their definition loaded.
class FXManager : public cSingleton<FXManager>, public cResourceManager<FXObjectData>
{
public:
    static constexpr std::size_t kParticleHeapSize = 0x1000000;

    FXManager();
    ~FXManager() override;

    const char* GetTypeName() const override { return "FX"; }

    /// An empty instance when the definition is not loaded.
    FXInstance CreateInstance(cHashedString definitionId, const sTransformBlock& block = {}) const;

private:
    std::unique_ptr<FXObjectData> LoadResource(const std::string& name, std::string& path, EmptyLoadContext&) override;
};

} // namespace FX
