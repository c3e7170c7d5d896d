#pragma once

#include "screens/campaign/LevelSelectScreen.h"
#include "screens/campaign/TovakUIConfig.h"
#include "screens/frontend/menu/MenuStage.h"
#include "sim/core/LevelStartParams.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A level select of its own over the front end's host, with the game's catalogue and the test's campaigns
/// beside it, the profile's storage enabled and every start that it asks for kept.
class SelectStage
{
public:
    struct sStart
    {
        std::string level;
        cHashedString campaign;
        std::int32_t user = 0;
        bool resume = false;
    };

    /// Four levels in three worlds: L1 and L2 in the first, L3 in the second, L4 in the third, each needing the
    /// one before it, in the campaign "trial".
    static constexpr const char* kTrial = R"(
Worlds = {
    { name = "#world_city", bg = "textures/ui/level_select/world_city_bg.tex",
      fg = "textures/ui/level_select/world_city_fg.tex", tags = { "trial" } },
    { name = "#world_city", tags = { "trial" } },
    { name = "#world_city", tags = { "trial" } },
}
Levels = {
    { id = "l1", world = 0, filename = "l1", selection_on = "textures/ui/level_select/foundry_on.tex",
      selection_off = "textures/ui/level_select/foundry.tex" },
    { id = "l2", world = 0, filename = "l2", require_unlock = "l1" },
    { id = "l3", world = 1, filename = "l3", require_unlock = "l2" },
    { id = "l4", world = 2, filename = "l4", require_unlock = "l3" },
}
Campaigns = {
    { name = "trial", display_name = "#campaign_default", tags = { "trial" },
      levels = { { level = "l1" }, { level = "l2" }, { level = "l3" }, { level = "l4" } } },
}
)";

    explicit SelectStage(FrontEndStage::Data data = FrontEndStage::Data::Game);
    ~SelectStage();

    /// Worlds, levels and campaigns in the catalogue's format, after the game's.
    void AddCatalogue(const char* text);
    void Complete(const char* level);

    /// Prepares and shows the screen, and lets the strip settle.
    void Open(cHashedString campaign);
    void Settle();
    bool IsOpen() { return menu.IsActive(*screen); }
    void Tap(Input::KeyId key) { menu.Tap(key); }
    void Click(const char* path) { menu.Click(*screen, path); }
    /// Presses and releases the left button over the current world's picture.
    void ClickItem(std::int32_t item);
    Vect2 FindItem(std::int32_t item) const;
    std::vector<std::string> Sounds() { return menu.stage.TakeSounds(); }
    UI::WidgetInstance& Find(const char* path) const { return FrontEndStage::Find(*screen, path); }
    std::wstring Text(const char* path) const;

    MenuStage menu;
    std::optional<UI::TovakUIConfig> config;
    sLevelStartParams params;
    std::unique_ptr<LevelSelectScreen> screen;
    std::vector<sStart> starts;
};
