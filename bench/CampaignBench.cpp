#include "BenchSupport.h"

#include "platform/gpu/Pipeline.h"
#include "profile/CampaignManager.h"
#include "rendering/device/Graphics.h"
#include "rendering/device/RenderState.h"
#include "screens/campaign/LevelSelectScreen.h"
#include "sim/core/LevelStartParams.h"
#include "ui/ScreenManager.h"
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

constexpr int kStripPictures = 8;

/// One world with both layers and eight open levels.
std::string MakeStripCatalogue()
{
    std::string text = "Worlds = { { name = \"#world_city\", bg = \"textures/ui/level_select/world_city_bg.tex\", "
                       "fg = \"textures/ui/level_select/world_city_fg.tex\", tags = { \"strip\" } } }\nLevels = {\n";
    std::string campaign = "Campaigns = { { name = \"strip\", levels = {";
    for (int l = 0; l < kStripPictures; ++l)
    {
        const std::string id = "strip" + std::to_string(l);
        text += "{ id = \"" + id + "\", filename = \"" + id + "\", world = 0 },\n";
        campaign += "{ level = \"" + id + "\" },";
    }
    return text + "}\n" + campaign + "} } }\n";
}

/// The level select over the game's data and the catalogue above, with the first half of each campaign done.
struct sSelectStage : sScreenStage<CampaignManager>
{
    sSelectStage()
    {
        CampaignManager& campaigns = Get<CampaignManager>();
        for (const std::string& text : {MakeCatalogue(), MakeStripCatalogue()})
        {
            LuaObject table;
            table.DoString(text.c_str());
            campaigns.ReadWorldsAndLevels(table, {});
            campaigns.ReadCampaigns(table, {});
        }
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

/// One frame of the level select, shown over nothing else: the host's update, then its drawing at 1280 x 720, the
/// strip's eight pictures between its two layers. Timed as "game/frame" is, so that the two compare.
void CampaignFrameSelect(benchmark::State& state)
{
    sSelectStage stage;
    stage.screen.Prepare(0, "strip"_hash);
    stage.host.GetManager().ActivateForm(stage.screen.GetScreenId());
    TimeFrames(state, [&] {
        stage.host.Update(1.0f / 60.0f);
        FGraphics::BeginFrame();
        FGraphics::Clear(kBlack);
        stage.host.Render(1.0f / 60.0f, nullptr);
        Gpu::Finish();
    });
    state.counters["pictures"] = double(stage.screen.GetSelector().GetWorlds().at(0).items.size());
    FGraphics::EndFrame();
}
BENCHMARK(CampaignFrameSelect)
    ->Name("campaign/frame/select")
    ->Iterations(60)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
