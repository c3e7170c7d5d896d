#pragma once

namespace ContentBuild
{

/// While it lives, the loaders of a level check the names that the game's item types and catalogues give: a state
/// must be one of its item's state graph, a checkpoint's StartAnim one of the player's, an unlock or a commentary an
/// entry of its catalogue. Made once the game's file system and managers are, and gone before them.
class cLevelNameChecks
{
public:
    cLevelNameChecks();
    ~cLevelNameChecks();
    cLevelNameChecks(const cLevelNameChecks&) = delete;
    cLevelNameChecks& operator=(const cLevelNameChecks&) = delete;
};

} // namespace ContentBuild
