#include "support/game/GameAtLoad.h"

#include "app/LevelLoadJob.h"
#include "sim/core/LevelStartParams.h"
#include "sim/scripting/NameLookup.h"
#include "support/Folders.h"
#include "util/FileSystem.h"
#include "util/LogSystem.h"
#include "util/ResourceReference.h"

#include <algorithm>
#include <stdexcept>

sGameAtLoad::sGameAtLoad(const std::filesystem::path& data)
{
    if (!Util::InitializeFileSystem(data.string()) || !Util::MountFS("/", BuiltDataFolder()) ||
        !Util::MountFS("/", data.string()))
        throw std::runtime_error("cannot mount " + data.string());
    Sim::SetResourceLoader(Sim::ResourceKind::Sound, ReferenceResource<cSoundAssetManager>);
    sound.LoadProject("tovak.fev", 0);
    // As the boot does.
    for (const char* group : FenkSound::kBaseGroups)
        sound.LoadGroup(group);
    Sim::SetNameLookup(Sim::NameGiver::SoundProjects,
                       [this](Sim::NamedKind kind, const std::string& name) { return sound.Gives(kind, name); });
}

sGameAtLoad::~sGameAtLoad()
{
    Sim::SetNameLookup(Sim::NameGiver::SoundProjects, {});
    Sim::SetResourceLoader(Sim::ResourceKind::Sound, nullptr);
}

sGameAtLoad::sFileSystem::~sFileSystem()
{
    Util::ShutdownFileSystem();
}

sGameAtLoad::Strings sGameAtLoad::Load()
{
    Strings errors;
    Hold(errors);
    return errors;
}

std::unique_ptr<LevelLoadJob> sGameAtLoad::Hold(Strings& errors)
{
    sLevelStartParams params;
    params.levelName = "alley";
    params.player.Set("Tester", "player", 0);
    auto job = std::make_unique<LevelLoadJob>(params);
    const db::ThreadLines log(logged, db::LogLevel::Information);
    const bool isLoaded = job->Run() == JobResult::Ok;
    errors = isLoaded ? Strings{} : job->GetErrors().empty() ? Strings{"(no reason)"} : job->GetErrors();
    return job;
}

std::ptrdiff_t sGameAtLoad::Logged(std::string_view text) const
{
    return std::ranges::count_if(logged, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}
