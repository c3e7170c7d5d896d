#include "app/LevelLoadJob.h"

#include "animation/AnimationMetaManager.h"
#include "sim/core/LevelDataManager.h"
#include "sim/core/LevelFile.h"
#include "sim/core/LevelStartParams.h"
#include "util/LogSystem.h"
#include "util/ResourceManager.h"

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
    const db::ThreadLines recorded(errors, db::LogLevel::Error);
    Animation::cAnimationMetaManager::Instance().RefreshFileList();
    // What an earlier build left is not the level that its designer last wrote.
    if (const std::string failure = Sim::LastBuildFailure(levelName); !failure.empty())
    {
        Util::LogResourceFailure(levelName, "did not build: " + failure);
        return JobResult::Failed;
    }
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
