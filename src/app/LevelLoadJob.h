#pragma once

#include "sim/core/Fwd.h"
#include "sim/core/ResourceHandle.h"
#include "util/JobInterface.h"

#include <string>
#include <vector>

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
    /// What the load logged as errors, which say why a failed load failed; read it once the job has finished.
    const std::vector<std::string>& GetErrors() const { return errors; }

private:
    std::string levelName;
    std::string characterName;
    const Sim::LevelData* level = nullptr;
    Sim::cResourceHandle character;
    std::vector<std::string> errors;
};
