#pragma once

#include <string>

namespace ContentBuild
{

class cSourceValue;

/// Collects a level's items, actions and checkpoints into the plain Lua tables that the game reads.
class cLevelScript
{
public:
    void AddItem(const cSourceValue& item);
    void AddActions(const cSourceValue& list);
    void AddNamedActions(const cSourceValue& entry);
    void AddCheckpoint(const cSourceValue& checkpoint);

    /// Each entry names the place that made it, and the script names `sourcePath`, the level's source.
    std::string ToLua(const std::string& sourcePath) const;

private:
    std::string actions;
    std::string actionMap;
    std::string initialCheckpoint;
    std::string checkpoints;
};

/// The action that places an item. `type`, `at`, `name`, `tags` and a `facing` of "left" or "right" are translated;
/// every other key goes to the action as it stands.
std::string SpawnActionFor(const cSourceValue& item);

/// Tags given as one text or as a list of texts, as one text.
std::string ReadTagText(const cSourceValue& tags);

} // namespace ContentBuild
