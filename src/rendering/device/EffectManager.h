#pragma once

#include "util/HashedString.h"
#include "util/Singleton.h"

#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace Rendering
{

class Effect;

/// Shares shader files by the hash of their path. The graphics device owns it. Safe from any thread.
class EffectManager : public cSingleton<EffectManager>
{
public:
    EffectManager();
    ~EffectManager();

    /// Adds a reference and gives the key; an empty key when the file cannot be read.
    cHashedString Load(std::string_view path);
    void Release(cHashedString key);
    Effect* Find(cHashedString key) const;

    /// Deletes the effects that nothing refers to. Main thread only, between frames.
    void DeleteReleased();

private:
    struct sEntry
    {
        std::unique_ptr<Effect> effect;
        int references = 0;
    };

    mutable std::mutex mutex;
    std::map<cHashedString, sEntry> effects;
    std::vector<std::unique_ptr<Effect>> released;
};

} // namespace Rendering
