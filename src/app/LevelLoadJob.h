#pragma once

#include "sim/core/Fwd.h"
#include "sim/core/ResourceHandle.h"
#include "util/JobInterface.h"

#include <string>

/// Loads, on the loading worker, all that a level needs before its game is made. It keeps that loaded for as long as
/// it lives, so it must outlive the game. A job that fails holds nothing.
class LevelLoadJob final : public JobInterface
{
public:
    explicit LevelLoadJob(const sLevelStartParams& params);
    ~LevelLoadJob() override;

    JobResult Run() override;
    const char* Name() const override { return "LevelLoadJob"; }

    /// Null unless the job has succeeded.
    const Sim::LevelData* GetLevel() const { return level; }

private:
    std::string levelName;
    std::string characterName;
    const Sim::LevelData* level = nullptr;
    Sim::cResourceHandle character;
};
