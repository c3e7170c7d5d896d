#pragma once

#include "sim/physics/Geo.h"
#include "util/HashedString.h"
#include "util/ResourceManager.h"
#include "util/Singleton.h"

#include <memory>
#include <string>

namespace Physics
{

/// Holds, by name, the geometries that actions make for their brushes and occluders. None comes from a file.
class cGeoManager final : public cResourceManager<cGeo>, public cSingleton<cGeoManager>
{
public:
    const char* GetTypeName() const override { return "Geo"; }

    /// Adds one reference to the name. A name already known keeps its geometry, since brushes may be using it.
    const cGeo* AddGeo(std::unique_ptr<cGeo> geo, cHashedString id);
    /// Null for an unknown name.
    const cGeo* FindGeo(cHashedString id) const { return GetById(id); }

private:
    std::unique_ptr<cGeo> LoadResource(const std::string&, std::string&, EmptyLoadContext&) override { return nullptr; }
};

} // namespace Physics
