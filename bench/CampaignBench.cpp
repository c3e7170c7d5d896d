#include "BenchSupport.h"

#include "profile/CampaignManager.h"
#include "screens/campaign/LevelSelectScreen.h"
#include "sim/core/LevelStartParams.h"
#include "util/LuaObject.h"

#include <string>

namespace
{

constexpr int kCampaigns = 4;
constexpr int kLevelsEach = 30;
constexpr int kWorlds = 6;

/// Six worlds shared by four campaigns of thirty levels, each level needing the one before it.
std::string MakeCatalogue()
{
    std::string worlds = "Worlds = {\n";
    for (int w = 0; w < kWorlds; ++w)
        worlds += "{ name = \"#world_city\", bg = \"textures/ui/level_select/world_city_bg.tex\", "
                  "fg = \"textures/ui/level_select/world_city_fg.tex\", tags = { \"c0\", \"c1\", \"c2\", \"c3\" } },\n";
    std::string levels = "}\nLevels = {\n";
    std::string campaigns = "}\nCampaigns = {\n";
    for (int c = 0; c < kCampaigns; ++c)
    {
        campaigns += "{ name = \"c" + std::to_string(c) + "\", levels = {";
        for (int l = 0; l < kLevelsEach; ++l)
        {
            const std::string id = "c" + std::to_string(c) + "l" + std::to_string(l);
            const std::string previous = l ? "c" + std::to_string(c) + "l" + std::to_string(l - 1) : "";
            levels += "{ id = \"" + id + "\", filename = \"" + id + "\", world = " + std::to_string(l / 5) +
                      ", require_unlock = \"" + previous + "\" },\n";
            campaigns += "{ level = \"" + id + "\" },";
        }
        campaigns += "} },\n";
    }
    return worlds + levels + campaigns + "}\n";
}

/// The level select over the game's data and the catalogue above, with the first half of each campaign done.
struct sSelectStage : sScreenStage<CampaignManager>
{
    sSelectStage()
    {
        CampaignManager& campaigns = Get<CampaignManager>();
        LuaObject table;
        table.DoString(MakeCatalogue().c_str());
        campaigns.ReadWorldsAndLevels(table, {});
        campaigns.ReadCampaigns(table, {});
        profiles.EnableStorage(0);
        app.bus.Dispatch();
        ProfileSaveData saveData;
        profiles.GetSaveData(saveData);
        for (int c = 0; c < kCampaigns; ++c)
            for (int l = 0; l < kLevelsEach / 2; ++l)
                saveData.RecordLevelResult(0, cHashedString("c" + std::to_string(c) + "l" + std::to_string(l)).value,
                                           60000, 1000);
        profiles.SetSaveData(0, saveData, false);
        params.playMode = PlayMode::Normal;
    }

    sLevelStartParams params;
    LevelSelectScreen screen{host, params};
};

/// Rebuilding the level select for one campaign of the four, as each opening and each change of campaign does.
void CampaignPrepare(benchmark::State& state)
{
    sSelectStage stage;
    int campaign = 0;
    for (auto _ : state)
    {
        stage.screen.Prepare(0, cHashedString("c" + std::to_string(campaign)));
        campaign = (campaign + 1) % kCampaigns;
    }
    state.counters["worlds"] = double(stage.screen.GetSelector().GetWorlds().size());
}
BENCHMARK(CampaignPrepare)->Name("campaign/prepare")->Unit(benchmark::kMillisecond);

} // namespace
