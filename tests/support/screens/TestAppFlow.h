#pragma once

#include "profile/ProfileSettings.h"
#include "session/AppFlow.h"
#include "session/LevelEndRecord.h"
#include "sim/core/LevelStartParams.h"
#include "util/AppMessageBus.h"

#include <optional>
#include <string>
#include <vector>

/// The application as the screens see it, for tests without the program around them: requests are kept, and the
/// state is the test's to set.
class TestAppFlow final : public cAppFlow
{
public:
    enum class Asked
    {
        LevelStart,
        Restart,
        RestartFromCheckpoint,
        EndLevel,
        Quit,
    };

    AppState GetState() const override { return state; }
    LocalGame* GetGame() const override { return game; }
    const std::string& GetPlayerCharacter() const override { return character; }

    void RequestLevelStart(const sLevelStartParams& params) override
    {
        asked.push_back(Asked::LevelStart);
        levelStart = params;
    }
    void RequestRestart() override { asked.push_back(Asked::Restart); }
    void RequestRestartFromCheckpoint() override { asked.push_back(Asked::RestartFromCheckpoint); }
    void RequestEndLevel() override { asked.push_back(Asked::EndLevel); }
    void RequestQuit() override { asked.push_back(Asked::Quit); }

    std::int32_t GetActiveUser() const override { return activeUser; }
    void LoadSettings(std::int32_t user) override { activeUser = user; }
    void ApplySettings(const ProfileSettings& settings) override { applied.push_back(settings); }

    bool HasContentChanged() const override { return contentChanged; }
    void ClearContentChanged() override { contentChanged = false; }

    const sLevelEndRecord& GetLevelEndRecord() const override { return levelEnd; }
    AppMessageBus& GetMessageBus() override { return bus; }

    AppState state = AppState::FrontEnd;
    LocalGame* game = nullptr;
    std::string character = "player";
    std::int32_t activeUser = kNoUser;
    bool contentChanged = false;
    sLevelEndRecord levelEnd;
    AppMessageBus bus;

    std::vector<Asked> asked;
    std::optional<sLevelStartParams> levelStart;
    std::vector<ProfileSettings> applied;
};
