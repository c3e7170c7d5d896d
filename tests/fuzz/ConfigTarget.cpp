#include "FuzzTarget.h"
#include "HostFiles.h"

#include "app/GameConfig.h"
#include "resources/BitmapFontManager.h"
#include "resources/TextureBankManager.h"
#include "resources/TextureManager.h"
#include "screens/campaign/TovakUIConfig.h"

namespace
{

/// The installation, and the managers that load what the configurations name.
struct sInstallation
{
    TestFiles files;
    Rendering::TextureManager textures;
    Rendering::TextureBankManager textureBanks;
    BitmapFontManager fonts;
};

const sInstallation* installation = nullptr;

/// Loads each of the names up to the first that fails, and gives those loaded.
template <class Manager>
std::vector<cHashedString> LoadEach(const std::vector<std::string>& names)
{
    std::vector<cHashedString> loaded;
    for (const std::string& name : names)
    {
        if (!Manager::Instance().Load(name))
            break;
        loaded.emplace_back(name);
    }
    return loaded;
}

/// Loads the banks and then the fonts that the configuration names, as the game boots, and releases them.
void LoadBootResources(const sGameConfig& config)
{
    using Rendering::TextureBankManager;
    const std::vector<cHashedString> banks = LoadEach<TextureBankManager>(config.textureBanks);
    const std::vector<cHashedString> fonts = banks.size() == config.textureBanks.size()
                                                 ? LoadEach<BitmapFontManager>(config.fonts)
                                                 : std::vector<cHashedString>();
    for (const cHashedString bank : banks)
        TextureBankManager::Instance().Release(bank);
    for (const cHashedString font : fonts)
        BitmapFontManager::Instance().Release(font);
}

} // namespace

const char* const Fuzz::kContentFiles = R"(^(gameconfig|uiconfig)\.lua$)";

void Fuzz::SetUp()
{
    installation = &KeepUntilExit<sInstallation>();
}

/// Wrong types and values out of range in both configurations, which keep their defaults.
std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    return {TextSeed(R"(character = {} maxticksperframe = -3e12 texturebanks = { 4, "", "gameconfig.lua" }
        fonts = "uifont"
        general = { double_click_delay = 0/0, floater_duration = "1e40", item_cooldown_flash_colour = { 300, -1 },
                    alert_marker_arrow = {}, alert_marker_alerted = "uiconfig.lua" }
        map = { zoom_min = 1/0, tovak_marker_offset = { "x" }, background_tile_size = -1, background_3x3 = { 1, {} },
                strokes = { { length = -5, image = "a.tex" }, { image = 7 }, "b" }, splats = "c" })")};
}

/// The input stands in for both configurations, which the game reads as it starts: its own, then the interface's.
void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    WriteAtEach(installation->files, bytes, {sGameConfig::kPath, UI::TovakUIConfig::kFileName});
    if (sGameConfig config; config.Load())
    {
        config.MakeStartParams("fuzz");
        LoadBootResources(config);
    }
    const UI::TovakUIConfig ui;
}
