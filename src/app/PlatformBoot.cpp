#include "app/PlatformBoot.h"

#include "app/FatalError.h"
#include "app/GameConfig.h"
#include "platform/System.h"
#include "platform/services/Store.h"
#include "platform/services/UserStats.h"
#include "rendering/device/Graphics.h"
#include "sound/FenkSound.h"
#include "util/FileSystem.h"
#include "util/StartupOptions.h"

#include <chrono>
#include <filesystem>
#include <vector>

namespace
{

namespace fs = std::filesystem;

std::string FindGameRoot()
{
    std::error_code error;
    std::string searched;
    std::vector<fs::path> roots{fs::current_path(error).parent_path()};
    // Started from its own folder, the program would search the same folders twice.
    if (const fs::path programRoot = fs::path(Platform::GetProgramFolder()).parent_path(); programRoot != roots.front())
        roots.push_back(programRoot);
    for (const fs::path& root : roots)
    {
        for (const std::string& data : Util::GameDataFolders(root))
        {
            if (fs::exists(fs::path(data) / sGameConfig::kPath, error))
                return root;
            searched += "\n  " + data;
        }
    }
    throw cFatalError("The game's data was not found. These folders were searched:" + searched + "\n");
}

void RunStep(const char* name, auto step)
{
    Platform::SetCrashComment(name);
    const auto start = std::chrono::steady_clock::now();
    step();
    const std::chrono::duration<float, std::milli> taken = std::chrono::steady_clock::now() - start;
    LogInfo(LogChannel::Game, "%s took %.1f ms", name, taken.count());
    Platform::SetCrashComment("");
}

} // namespace

cPlatformBoot::sFileSystem::sFileSystem(const std::string& root)
{
    if (!Util::InitializeFileSystem(root) || !Util::MountGameFolders(root))
    {
        Util::ShutdownFileSystem();
        throw cFatalError("The game's folders in " + root + " cannot be opened.\n");
    }
    Services::OpenStore();
}

cPlatformBoot::sFileSystem::~sFileSystem()
{
    Services::CloseStore();
    Util::ShutdownFileSystem();
}

cPlatformBoot::sPlatformClient::sPlatformClient()
{
    if (Services::IsStoreOpen())
        userStats = std::make_unique<Services::cUserStats>();
}

cPlatformBoot::sPlatformClient::~sPlatformClient() = default;

cPlatformBoot::sGraphics::sGraphics()
{
    // Said on its own: the graphics card is not to blame.
    if (!desktop.IsConnected())
        throw cFatalError("There is no display: " + desktop.GetError() + "\n");
    const sStartupOptions& options = StartupOptions();
    if (!FGraphics::Initialize(
            {.title = kGameTitle, .windowed = options.windowed, .forceWindowed = options.forceWindowed}))
        throw cFatalError("OpenGL 3.3 is required to play this game (FGraphics::Initialize() failed).\n",
                          FGraphics::GetFailureReason());
}

cPlatformBoot::sGraphics::~sGraphics()
{
    FGraphics::Shutdown();
}

cPlatformBoot::cPlatformBoot() : root(FindGameRoot())
{
    if (StartupOptions().enableLog)
        logFiles.emplace(root + "/log");
    fileSystem.emplace(root);
    platformClient.emplace();
    RunStep("FGraphics::Initialize", [this] { graphics.emplace(); });
    const Audio::Output output = StartupOptions().noSound ? Audio::Output::Null : Audio::Output::Speakers;
    RunStep("FenkSound", [&] { sound = std::make_unique<FenkSound>(output); });
}

cPlatformBoot::~cPlatformBoot() = default;
