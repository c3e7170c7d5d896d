#pragma once

#include "util/HashedString.h"
#include "util/LocString.h"
#include "util/Singleton.h"

#include <cstdint>
#include <memory>
#include <vector>

/// The loading screen's tips from "tips.dat", grouped by a game mode's name or another key such as a level's id.
/// Each request for a mode and key draws the next tip of those groups in a shuffled order, which is shuffled anew
/// when the mode or the key changes.
class TipManager : public cSingleton<TipManager>
{
public:
    static constexpr std::uint32_t kVersion = 1;

    struct TipGroup
    {
        cHashedString key;
        std::vector<LocString> tips; ///< In file order.
    };

    /// A file that is missing, short or damaged leaves no tips.
    void Load();
    /// The empty text when no tip matches.
    LocString GetTip(std::uint32_t modeIndex, cHashedString key);

    const std::vector<std::unique_ptr<TipGroup>>& GetGroups() const { return groups; }

private:
    void RebuildPool(std::uint32_t modeIndex, cHashedString key);

    std::vector<std::unique_ptr<TipGroup>> groups;
    std::uint32_t cachedMode = 2;
    cHashedString cachedKey;
    std::uint32_t cursor = 0;
    std::vector<const LocString*> pool;
};
