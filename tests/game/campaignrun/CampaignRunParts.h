#pragma once

#include "game/campaignrun/CampaignRun.h"

#include "animation/AnimationManager.h"
#include "app/BootJob.h"
#include "app/CampaignLevelInfo.h"
#include "app/CinematicStage.h"
#include "app/GameConfig.h"
#include "app/LevelEndResults.h"
#include "app/LevelLoadJob.h"
#include "app/OnlineServices.h"
#include "input/ControllerSource.h"
#include "input/InputThread.h"
#include "platform/audio/EventSystem.h"
#include "platform/services/Store.h"
#include "platform/services/UserStats.h"
#include "platform/window/Gamepads.h"
#include "presentation/cinematics/Choreographer.h"
#include "presentation/cinematics/PlayMovieAction.h"
#include "presentation/scene/GameEffectServices.h"
#include "profile/CampaignManager.h"
#include "profile/ProfileManager.h"
#include "profile/UnlocksManager.h"
#include "profile/content/GameContentManager.h"
#include "profile/online/Leaderboards.h"
#include "resources/BitmapFontManager.h"
#include "resources/TextureBankManager.h"
#include "resources/TextureManager.h"
#include "screens/campaign/CampaignPostGameScreen.h"
#include "screens/campaign/GameScreen.h"
#include "screens/campaign/LevelSelectScreen.h"
#include "screens/campaign/LoadoutScreen.h"
#include "screens/campaign/ShopScreen.h"
#include "screens/frontend/HelpOptionsDialog.h"
#include "screens/frontend/LoadingScreen.h"
#include "screens/frontend/UIHost.h"
#include "session/GameSimInterface.h"
#include "session/LocalGame.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/ResourceHandle.h"
#include "sim/core/Simulation.h"
#include "sim/game/SimManagers.h"
#include "sim/output/ReplayPacket.h"
#include "sound/FenkSound.h"
#include "sound/SoundAssetManager.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "support/game/TestGame.h"
#include "support/gpu/TestGraphics.h"
#include "support/screens/TestAppFlow.h"
#include "ui/DuloScreen.h"
#include "ui/ScreenManager.h"
#include "ui/movie/CinematicMovies.h"
#include "util/FileSystem.h"
#include "util/LocalizationManager.h"
#include "util/ResourceReference.h"
#include "util/StartupOptions.h"
#include "util/ThreadManager.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <stdexcept>

/// The pieces of the campaign run, shared by its files.
namespace CampaignRunParts
{

inline constexpr Vect2 kViewport{1280.0f, 720.0f};
inline constexpr std::int32_t kUser = 0;

struct sHeldController final : Input::ControllerSource
{
    Input::sControllerState ReadController(std::int32_t) override { return state; }

    Input::sControllerState state;
};

/// The built data under a temporary folder of the test's, which holds the profile and the store.
struct sInstallation
{
    /// With copies of the players' and the store's folders of an earlier installation, when one is named.
    explicit sInstallation(const std::filesystem::path& earlier)
    {
        Util::MountFS("/", BuiltDataFolder());
        graphics.emplace(files, sTestGraphicsOptions{"Bloom=1", false});
        if (!earlier.empty())
            CopyPlayersFolders(earlier, files.Root());
    }

    static void CopyPlayersFolders(const std::filesystem::path& from, const std::filesystem::path& to)
    {
        for (const char* folder : {"users", "store"})
            if (std::filesystem::exists(from / folder))
                std::filesystem::copy(from / folder, to / folder,
                                      std::filesystem::copy_options::recursive |
                                          std::filesystem::copy_options::overwrite_existing);
    }

    TestFiles files;
    std::optional<TestGraphics> graphics;
};

/// No pad is looked for: the keyboard and the pointer are the player's, as on a machine without one.
struct sNoPads
{
    sNoPads() { StartupOptions().noController = true; }
    ~sNoPads() { StartupOptions().noController = false; }
};

/// The platform's store, opened before the services that keep their files there, and closed after them.
struct sStore
{
    sStore() { Services::OpenStore(); }
    ~sStore() { Services::CloseStore(); }
};

inline void Require(bool succeeded, const std::string& what, const LogCapture& log)
{
    if (!succeeded)
        throw std::runtime_error(what + " failed:\n" + log.Text());
}

/// Throws, with the forms shown so far, when what the run expects does not hold.
inline void Expect(const CampaignRun& run, bool holds, const std::string& what)
{
    if (!holds)
        throw std::runtime_error(what + "; the forms so far:\n" + run.Forms());
}

} // namespace CampaignRunParts

using namespace CampaignRunParts;

/// In the application's order of start-up.
struct CampaignRun::sParts
{
    explicit sParts(const std::filesystem::path& earlier) : installation(earlier) {}

    sInstallation installation;
    sNoPads noPads;
    LogCapture log;
    FenkSound sound{Audio::Output::Null};
    Localizer::LocalizationManager localization;
    TestAppFlow flow; ///< Its bus is the application's.
    ThreadManager threads;
    Rendering::TextureManager textures;
    Rendering::TextureBankManager banks;
    Animation::cAnimationManager animations;
    sStore store;
    Services::cUserStats userStats;
    ProfileManager profiles{flow.bus};
    cOnlineServices online;
    Input::cInputThreadPC input{flow.bus};
    BitmapFontManager fonts;
    cGameEffectServices effects;
    cSoundAssetManager soundAssets;
    Sim::cSimManagers simManagers;
    cLeaderboardDefinitions leaderboards;
    cAppCampaignLevelInfo levelInfo;
    cUIHost host{input};
    sGameConfig config;
    BootJob boot{config, host.GetManager()};
    sHeldController controller;

    sLevelStartParams menuParams; ///< What the main menu keeps for its level select.
    std::unique_ptr<LevelSelectScreen> select;
    std::unique_ptr<HelpOptionsDialog> help; ///< As the main menu holds it, with the controls screen.
    std::optional<Presentation::Choreographer> choreographer;
    std::optional<LevelLoadJob> level;
    std::optional<LocalGame> game;
    std::optional<cCinematicStage> stage;
};
