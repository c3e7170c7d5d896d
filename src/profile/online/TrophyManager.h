#pragma once

#include "util/HashedString.h"
#include "util/Singleton.h"

#include <cstdint>
#include <string>
#include <vector>

class LuaObject;

/// Maps the game's trophies, known by name hash, to the platform's achievements and awards them. The list comes
/// from "trophies.lua" and grows with each package; it never shrinks.
class TrophyManager : public cSingleton<TrophyManager>
{
public:
    static constexpr std::size_t kMaxNameLength = 63;

    struct sTrophy
    {
        cHashedString id; ///< The hash of `name`; ids may repeat, and the first wins.
        std::string name; ///< The platform's achievement name.
    };

    void Load();
    /// Appends the trophies of a "trophies" table.
    void ReadTrophies(const LuaObject& trophies);

    /// Callers learn nothing of the outcome; without the platform's user stats nothing happens.
    void AwardTrophy(std::uint32_t user, cHashedString id) const;

    const std::vector<sTrophy>& GetTrophies() const { return trophies; }

private:
    std::vector<sTrophy> trophies;
};
