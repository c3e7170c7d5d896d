#include "contentbuild/level/LevelCheck.h"

#include "animation/AnimationManager.h"
#include "animation/AnimationMetaManager.h"
#include "contentbuild/level/LevelCompiler.h"
#include "contentbuild/level/LevelNameChecks.h"
#include "contentbuild/level/LevelSounds.h"
#include "presentation/cinematics/CinematicFormat.h"
#include "presentation/scene/GameEffectServices.h"
#include "resources/BitmapFontManager.h"
#include "resources/TextureBankManager.h"
#include "resources/TextureManager.h"
#include "sim/core/AttributesManager.h"
#include "sim/core/LevelData.h"
#include "sim/core/LevelFile.h"
#include "sim/game/SimManagers.h"
#include "sim/output/CinematicPreload.h"
#include "sim/scripting/NameLookup.h"
#include "sound/FenkSound.h"
#include "sound/SoundFolder.h"
#include "util/FileSystem.h"
#include "util/LuaObject.h"
#include "util/Path.h"

#include <algorithm>
#include <optional>
#include <ranges>

namespace ContentBuild
{
namespace
{

constexpr std::string_view kSoundProjectExtension = "fev";

/// The game's file system over the folders, and the managers that its levels and item types load through, with the
/// effects that they name. Of the sounds, only the projects are read, to know their names: the game plays a level
/// whose sounds are missing, in silence. Of a cinematic, only its file is looked for: the build wrote it, and reading
/// it needs the game's movies.
class cGameLoaders
{
public:
    explicit cGameLoaders(const std::vector<std::filesystem::path>& dataFolders)
        : isMounted(!dataFolders.empty() && Util::InitializeFileSystem(dataFolders.front().string()))
    {
        for (const std::filesystem::path& folder : dataFolders | std::views::reverse)
            isMounted = isMounted && Util::MountFS("/", folder.string());
        if (!isMounted)
            return;
        managers.emplace();
        nameChecks.emplace();
    }

    ~cGameLoaders()
    {
        nameChecks.reset();
        managers.reset();
        Util::ShutdownFileSystem();
    }

    cGameLoaders(const cGameLoaders&) = delete;
    cGameLoaders& operator=(const cGameLoaders&) = delete;

    bool IsReady() const { return isMounted; }
    /// What the level being loaded plays, and the sound groups that it loads.
    cLevelSounds& Sounds() { return managers->levelSounds; }

private:
    struct sManagers
    {
        Rendering::TextureManager textures;
        Rendering::TextureBankManager textureBanks;
        BitmapFontManager fonts;
        Animation::cAnimationManager animations;
        cGameEffectServices effects;
        Sim::cSimManagers simulation;
        FenkSound sound{Audio::Output::Null};
        cLevelSounds levelSounds{sound};
        sManagers()
        {
            Animation::cAnimationMetaManager::Instance().RefreshFileList();
            Sim::SetCinematicLoader([](const std::string& name) {
                return Util::FileExists(std::string(Presentation::kCinematicsFolder) + name);
            });
            // Every project that the game or a package may load.
            for (const std::string& project : Util::ListFiles(kSoundFolder, kSoundProjectExtension))
                sound.LoadProject(project, 0);
            Sim::SetNameLookup(Sim::NameGiver::SoundProjects, [this](Sim::NamedKind kind, const std::string& name) {
                return sound.Gives(kind, name);
            });
        }
        ~sManagers()
        {
            Sim::SetNameLookup(Sim::NameGiver::SoundProjects, {});
            Sim::SetCinematicLoader({});
        }
        sManagers(const sManagers&) = delete;
        sManagers& operator=(const sManagers&) = delete;
    };

    bool isMounted;
    std::optional<sManagers> managers;
    std::optional<cLevelNameChecks> nameChecks;
};

/// "alley" for "levels/alley.level.lua"; nothing for a source that the game cannot load as a level.
std::optional<std::string> LevelNameOf(const std::string& source)
{
    const std::string folder = std::string(Sim::kLevelsFolder) + "/";
    if (!source.starts_with(folder) || !source.ends_with(kLevelSuffix))
        return std::nullopt;
    return source.substr(folder.size(), source.size() - folder.size() - kLevelSuffix.size());
}

/// The level's seals are read with the campaign's catalogue, which leaves them out if their script does not run.
std::string ObjectivesFault(const std::string& name)
{
    const std::string path = Util::MakePath(Util::MakePath(Sim::kLevelsFolder, name), "objectives.lua");
    LuaObject objectives;
    if (!Util::LoadScriptFile(path) || objectives.LoadFile(path))
        return "";
    const std::string reason = objectives.RunFailure();
    return reason.starts_with(path) ? reason : path + ": " + reason;
}

/// Whether one of the lines names the place where the refusal is: the mistake there says why, in a designer's words.
bool IsNamedAtItsPlace(const std::vector<std::string>& mistakes, const std::string& refusal)
{
    const std::size_t placeEnd = refusal.find(": ");
    if (placeEnd == std::string::npos)
        return false;
    const std::string place = refusal.substr(0, placeEnd + 2);
    return std::ranges::any_of(mistakes, [&](const std::string& line) { return line.starts_with(place); });
}

/// Empty when the game would play the level as its designer meant it. A field that the game reads as its default,
/// because it holds something else, is refused here: one line for each.
std::string RefusalOf(const std::string& name, cLevelSounds& sounds)
{
    sounds.Clear();
    // As the game's load of each level does, so that every level that names a broken item type says why.
    Sim::cAttributesManager::Instance().ForgetFailures();
    Sim::LevelData level(name);
    std::string refusal;
    const bool isLoaded = level.Load(refusal);
    // The mistakes met before an entry that does not load are named too, each on its line.
    std::string failure;
    for (const std::string& line : level.scriptMistakes)
        failure.append(failure.empty() ? "" : "\n").append(line);
    if (!isLoaded && !IsNamedAtItsPlace(level.scriptMistakes, refusal))
        failure.append(failure.empty() ? "" : "\n").append(refusal);
    if (!failure.empty())
        return failure;
    if (!level.playerSpawnFault.empty())
        return level.playerSpawnFault;
    if (std::string unplayable = sounds.Unplayable(); !unplayable.empty())
        return unplayable;
    return ObjectivesFault(name);
}

} // namespace

std::vector<sCheckFailure> CheckLevels(const std::vector<std::filesystem::path>& dataFolders,
                                       const std::vector<std::string>& sources)
{
    cGameLoaders loaders(dataFolders);
    std::vector<sCheckFailure> failures;
    for (const std::string& source : sources)
    {
        const std::optional<std::string> name = LevelNameOf(source);
        if (name && !loaders.IsReady())
            failures.push_back({source, "the data folder cannot be mounted to load the level"});
        else if (std::string refusal = name ? RefusalOf(*name, loaders.Sounds()) : ""; !refusal.empty())
            failures.push_back({source, std::move(refusal)});
    }
    return failures;
}

} // namespace ContentBuild
