#pragma once

#include "sim/scripting/SoundNames.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class FenkSound;

namespace ContentBuild
{

/// Hears, while it lives, which sounds a level's script plays by name and which sound groups the level keeps loaded:
/// its item types', those of the actions that load what they play, and the player's. The game plays a sound only while
/// its group is loaded, and says no more than "Could not play" when it is not.
class cLevelSounds
{
public:
    /// `sound` knows the projects' names.
    explicit cLevelSounds(const FenkSound& sound);
    ~cLevelSounds();
    cLevelSounds(const cLevelSounds&) = delete;
    cLevelSounds& operator=(const cLevelSounds&) = delete;

    /// Forgets what the last level played; for before a level loads.
    void Clear() { played.clear(); }
    /// While the level is loaded: one line for each sound that it plays from a group that neither the game's start,
    /// the player's item type nor the level loads, naming the group. Empty when every one of them would play.
    std::string Unplayable() const;

private:
    bool IsLoaded(const std::string& name) const;

    const FenkSound& sound;
    /// Lower-case group or sound names, with the number of handles that keep each one loaded.
    std::shared_ptr<std::map<std::string, int>> loaded;
    std::vector<Sim::sPlayedSound> played;
};

} // namespace ContentBuild
