#include "screens/campaign/TovakUIConfig.h"

#include "contentbuild/textures/TextureWriter.h"
#include "resources/TextureManager.h"
#include "support/Folders.h"
#include "support/Printers.h"
#include "ui/toolkit/UITestSupport.h"
#include "util/LuaObject.h"

#include <gtest/gtest.h>

#include <set>

#include <cmath>
#include <fstream>
#include <sstream>

namespace
{

class UIConfig : public testing::Test, protected UIFixture
{
protected:
    UIConfig() : UIFixture(true) {}

    void WritePicture(const std::string& name) const
    {
        files.Write(name, ContentBuild::EncodeTexture({4, 4, {255, 255, 255, 255}}));
    }

    static std::size_t Loaded() { return Rendering::TextureManager::Instance().LoadedCount(); }
};

TEST_F(UIConfig, ReadsTheGeneralTableAndLoadsEachPictureOnce)
{
    WritePicture("textures/ui/hud/alert.tex");
    WritePicture("textures/ui/hud/arrow.tex");
    files.Write("uiconfig.lua", R"(
general = {
    level_load_shop_delay = 1.5, double_click_delay = 0.4, floater_duration = "0.25",
    inventory_selector_vanish_delay = 2, item_cooldown_flash_colour = { 255, 64, 32, 200 },
    item_cooldown_flash_time = 0.3,
    alert_marker_alerted = "textures/ui/hud/alert.tex", alert_marker_terrified = "Textures/UI/HUD/Alert.tex",
    alert_marker_arrow = "textures/ui/hud/arrow.tex",
})");
    const std::size_t before = Loaded();
    {
        const UI::TovakUIConfig config;
        ASSERT_TRUE(UI::TovakUIConfig::Exists());
        const UI::sGeneralUIConfig& general = UI::TovakUIConfig::Instance().general;
        EXPECT_EQ(general.levelLoadShopDelay, 1.5f);
        EXPECT_EQ(general.doubleClickDelay, 0.4f);
        EXPECT_EQ(general.floaterDuration, 0.25f);
        EXPECT_EQ(general.inventorySelectorVanishDelay, 2.0f);
        EXPECT_EQ(general.itemCooldownFlashColour, (Colour32{255, 64, 32, 200}));
        EXPECT_EQ(general.itemCooldownFlashTime, 0.3f);
        EXPECT_EQ(general.alertMarkerArrow.hash, "textures/ui/hud/arrow.tex"_hash);

        EXPECT_EQ(general.alertMarkerTerrified.hash, general.alertMarkerAlerted.hash);
        EXPECT_EQ(config.textures.textures.size(), 2u);
        EXPECT_NE(config.textures.Find(general.alertMarkerAlerted.hash), nullptr);
        EXPECT_EQ(Loaded(), before + 2);
    }
    EXPECT_FALSE(UI::TovakUIConfig::Exists());
    Rendering::TextureManager::Instance().Flush();
    EXPECT_EQ(Loaded(), before) << "the configuration lets its pictures go with it";
}

TEST_F(UIConfig, ReadsTheMapsListsInTheFilesOrder)
{
    for (const char* name : {"a", "b", "c", "splat", "fill"})
        WritePicture(std::string("textures/map/") + name + ".tex");
    files.Write("uiconfig.lua", R"(
map = {
    zoom_min = 0.5, zoom_max = 4, zoom_default = 1, background_tile_size = 256, background_border_width = 16,
    background_uv_scale = 2, tovak_marker_offset = { 3, -4 }, tovak_marker_color = { 10, 20, 30, 40 },
    fill = "textures/map/fill.tex",
    background_3x3 = { "textures/map/a.tex", {}, "textures/map/b.tex" },
    strokes = { { length = 8, image = "textures/map/a.tex" }, { length = 2, image = "textures/map/b.tex" },
                { length = 8, image = "textures/map/c.tex" }, { length = 4 }, "textures/map/c.tex" },
    splats = { "textures/map/splat.tex" },
})");
    const UI::TovakUIConfig config;
    const UI::sMapUIConfig& map = config.map;
    EXPECT_EQ(map.zoomMin, 0.5f);
    EXPECT_EQ(map.zoomMax, 4.0f);
    EXPECT_EQ(map.backgroundTileSize, 256u);
    EXPECT_EQ(map.backgroundBorderWidth, 16u);
    EXPECT_EQ(map.tovakMarkerOffset, (Vect2{3, -4}));
    EXPECT_EQ(map.tovakMarkerColour, (Colour32{10, 20, 30, 40}));
    EXPECT_EQ(map.objectiveMarkerColour, UI::kOpaqueWhite);

    ASSERT_EQ(map.background3x3.size(), 2u);
    EXPECT_EQ(map.background3x3[1].name, "textures/map/b.tex");
    EXPECT_EQ(map.strokeNames,
              (std::vector<std::string>{"textures/map/a.tex", "textures/map/b.tex", "textures/map/c.tex"}));
    const std::map<std::uint32_t, std::vector<cHashedString>> strokes{
        {2, {"textures/map/b.tex"_hash}}, {8, {"textures/map/a.tex"_hash, "textures/map/c.tex"_hash}}};
    EXPECT_EQ(map.strokes, strokes);
    EXPECT_EQ(config.textures.textures.size(), 5u);
}

TEST_F(UIConfig, UnusableValuesKeepTheDefaults)
{
    const char* const kFiles[] = {
        nullptr,
        "general = 3  map = 'none'",
        R"(general = { floater_duration = "fast", item_cooldown_flash_time = 0/0, double_click_delay = 1/0,
                       item_cooldown_flash_colour = { 1, 2 }, alert_marker_arrow = {} }
           map = { zoom_max = -1/0, background_3x3 = 7, tovak_marker_offset = { 1 } })",
        "this is not Lua",
    };
    for (const char* text : kFiles)
    {
        if (text)
            files.Write("uiconfig.lua", text);
        const UI::TovakUIConfig config;
        EXPECT_EQ(config.general.floaterDuration, 0.0f) << text;
        EXPECT_EQ(config.general.itemCooldownFlashTime, 0.0f) << text;
        EXPECT_EQ(config.general.doubleClickDelay, 0.0f) << text;
        EXPECT_EQ(config.general.itemCooldownFlashColour, UI::kOpaqueWhite) << text;
        EXPECT_FALSE(config.general.alertMarkerArrow.hash) << text;
        EXPECT_EQ(config.map.zoomMax, 0.0f) << text;
        EXPECT_TRUE(config.map.background3x3.empty()) << text;
        EXPECT_EQ(config.map.tovakMarkerOffset, Vect2{}) << text;
        EXPECT_TRUE(config.textures.textures.empty()) << text;
    }
}

TEST_F(UIConfig, ZeroAndNegativeNumbersAreTakenAsWritten)
{
    files.Write("uiconfig.lua", "general = { floater_duration = 0, item_cooldown_flash_time = -2 }");
    const UI::TovakUIConfig config;
    EXPECT_EQ(config.general.floaterDuration, 0.0f);
    EXPECT_EQ(config.general.itemCooldownFlashTime, -2.0f);
}

std::string ReadBuilt(const std::string& path)
{
    std::ifstream file(BuiltDataFolder() + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// Every texture that the file names, at any depth, from the built data.
void InstallPictures(const TestFiles& files, const LuaObject& table, std::set<std::string>& names)
{
    for (const LuaObject& value : table.Values())
        if (value.IsString() && value.AsString().ends_with(".tex"))
        {
            const std::string bytes = ReadBuilt(value.AsString());
            ASSERT_FALSE(bytes.empty()) << value.AsString();
            files.Write(value.AsString(), bytes);
            names.insert(value.AsString());
        }
        else if (value.IsTable())
            InstallPictures(files, value, names);
}

TEST_F(UIConfig, TheShippedFileNamesPicturesThatExistAndTimesThatRun)
{
    files.Write("uiconfig.lua", ReadBuilt("uiconfig.lua"));
    LuaObject shipped;
    ASSERT_TRUE(shipped.DoString(ReadBuilt("uiconfig.lua")));
    std::set<std::string> pictures;
    for (const char* table : {"general", "map"})
        InstallPictures(files, shipped.Table(table), pictures);
    const UI::TovakUIConfig config;
    EXPECT_EQ(config.textures.textures.size(), pictures.size());
    for (const float time : {config.general.floaterDuration, config.general.inventorySelectorVanishDelay,
                             config.general.itemCooldownFlashTime, config.general.doubleClickDelay})
        EXPECT_GT(time, 0.0f);
    EXPECT_EQ(log.Count("Failed to load texture"), 0) << log.Text();
}

} // namespace
