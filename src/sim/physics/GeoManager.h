#pragma once

#include "util/HashedString.h"
#include "util/Singleton.h"

#include <map>
#include <memory>
#include <mutex>

namespace Physics
{

class cGeo;

/// Holds, by name, the geometries that actions make for their brushes and occluders. Safe from any thread.
class cGeoManager : public cSingleton<cGeoManager>
{
public:
    cGeoManager();
    ~cGeoManager();

    /// Adds one reference to the name. A name already known keeps its geometry, since brushes may be using it.
    const cGeo* AddGeo(std::unique_ptr<cGeo> geo, cHashedString id);
    /// Null for an unknown name.
    const cGeo* FindGeo(cHashedString id) const;
    /// Drops one reference, and the geometry with the last.
    void Release(cHashedString id);

private:
    struct sEntry
    {
        std::unique_ptr<cGeo> geo;
        int references = 0;
    };

    mutable std::mutex mutex;
    std::map<cHashedString, sEntry> entries;
};

} // namespace Physics
