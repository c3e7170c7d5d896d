#include "app/LevelLoadJob.h"

#include "animation/AnimationMetaManager.h"
#include "sim/core/LevelDataManager.h"
#include "sim/core/LevelStartParams.h"
#include "util/LogSystem.h"
#include "util/ResourceManager.h"

#include <thread>

namespace
{

/// While it lives, keeps the errors that its own thread logs, whether or not the log is on.
class cThreadErrors final : public db::Logger
{
public:
    explicit cThreadErrors(std::vector<std::string>& errors) : errors(errors)
    {
        for (const LogChannel channel : db::kLogChannels)
            db::LogSystem::AddLogger(channel, *this);
    }
    ~cThreadErrors() override { db::LogSystem::RemoveLogger(*this); }
    cThreadErrors(const cThreadErrors&) = delete;
    cThreadErrors& operator=(const cThreadErrors&) = delete;

private:
    void Write(const db::sLogLine& line) override
    {
        if (line.level == db::LogLevel::Error && std::this_thread::get_id() == thread)
            errors.emplace_back(line.text);
    }

    std::vector<std::string>& errors;
    const std::thread::id thread = std::this_thread::get_id();
};

} // namespace

LevelLoadJob::LevelLoadJob(const sLevelStartParams& params)
    : JobInterface(JobQueue::Loading), levelName(params.levelName), characterName(params.player.character)
{
}

LevelLoadJob::~LevelLoadJob()
{
    if (level)
        Sim::cLevelDataManager::Instance().Release(cHashedString(levelName));
}

JobResult LevelLoadJob::Run()
{
    const cThreadErrors recorded(errors);
    Animation::cAnimationMetaManager::Instance().RefreshFileList();
    Sim::cResourceHandle loadedCharacter;
    if (!characterName.empty() && !loadedCharacter.Set(Sim::ResourceKind::Attributes, characterName))
        return JobResult::Failed;
    level = Sim::cLevelDataManager::Instance().Load(levelName);
    if (!level)
        return JobResult::Failed;
    if (!characterName.empty() && !level->playerSpawnFault.empty())
    {
        Util::LogResourceFailure(levelName, level->playerSpawnFault);
        level = nullptr;
        Sim::cLevelDataManager::Instance().Release(cHashedString(levelName));
        return JobResult::Failed;
    }
    character = std::move(loadedCharacter);
    return JobResult::Ok;
}
