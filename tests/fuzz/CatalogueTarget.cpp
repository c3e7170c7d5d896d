#include "Catalogues.h"
#include "FuzzTarget.h"
#include "HostFiles.h"

#include "ui/UISoundTable.h"

namespace
{

const TestFiles* files = nullptr;

} // namespace

const char* const Fuzz::kContentFiles =
    R"(^(levels|campaigns|unlockables|tracking|commentary|trophies|leaderboards|costumes|resmap|uisounds)\.lua$|)"
    R"(/objectives\.lua$)";

void Fuzz::SetUp()
{
    files = &KeepUntilExit<TestFiles>();
}

/// Wrong types in each catalogue, which give defaults, as the tests of bad catalogues write them.
std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    return {TextSeed(R"(Worlds = 7 Levels = { 5, "x", { id = {}, grades = "high", world = "far", fadein = {} },
                            { id = "docks", filename = "foundry", world = 1, level = 2 } }
        Campaigns = { { name = 3, levels = { 4, { level = "a", unlocks = "b" } } } }
        Unlockables = { Categories = "c", EquipSlots = { 1 }, Unlocks = { { id = "u", cost = "lots", loadout = 1 } } }
        tracking = { Trackables = { { id = 'a', total = 'many', schedule = { 'x', 2.5 } } } }
        Commentary = { Categories = { 1 }, Commentaries = { { id = 'c', world = {}, image = {} } } }
        Seals = { { name = "quiet", icon = 5 } } trophies = { { name = {} } } Sounds = { buttonclick = 1 })")};
}

/// The input stands in for every catalogue at once; the game then reads them all as it starts.
void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    WriteAtEach(*files, bytes,
                {"levels.lua", "campaigns.lua", "unlockables.lua", "tracking.lua", "commentary.lua", "trophies.lua",
                 "leaderboards.lua", "costumes.lua", "resmap.lua", "uisounds.lua", "levels/foundry/objectives.lua"});
    const sCatalogues catalogues;
    UI::UISoundTable sounds(nullptr);
    sounds.Load();
}
