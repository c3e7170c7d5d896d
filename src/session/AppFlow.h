#pragma once

#include "util/Singleton.h"

#include <cstdint>
#include <string>

class AppMessageBus;
class LocalGame;
struct ProfileSettings;
struct sLevelEndRecord;
struct sLevelStartParams;

enum class AppState
{
    Boot,
    FrontEnd,
    Playing,
    LoadingLevel,
    Reloading,
    LevelEnd,
};

/// What the screens may ask of the application: which state it is in, the running game, the level to play next, the
/// player whose settings are in force, and the end of play or of the program. Each request is honoured at the start
/// of the next frame, and only in the states where it makes sense.
class cAppFlow : public cSingleton<cAppFlow>
{
public:
    static constexpr std::int32_t kNoUser = -1;

    virtual AppState GetState() const = 0;
    /// Null outside play.
    virtual LocalGame* GetGame() const = 0;
    /// The item type that the player plays as.
    virtual const std::string& GetPlayerCharacter() const = 0;

    /// Only in the front end: the level loads, with the given parameters.
    virtual void RequestLevelStart(const sLevelStartParams& params) = 0;
    /// In play, unless the game has ended: the level starts over, from its beginning or from the last checkpoint.
    virtual void RequestRestart() = 0;
    virtual void RequestRestartFromCheckpoint() = 0;
    /// While a level loads or plays.
    virtual void RequestEndLevel() = 0;
    /// The program ends after this frame.
    virtual void RequestQuit() = 0;

    /// kNoUser until a player has been chosen.
    virtual std::int32_t GetActiveUser() const = 0;
    /// Makes the user the active one, and applies their stored settings over the defaults.
    virtual void LoadSettings(std::int32_t user) = 0;
    /// Applies at once; stores nothing.
    virtual void ApplySettings(const ProfileSettings& settings) = 0;

    /// A package came or went outside the front end; the main menu tells the player and clears it.
    virtual bool HasContentChanged() const = 0;
    virtual void ClearContentChanged() = 0;

    /// The level that ended last.
    virtual const sLevelEndRecord& GetLevelEndRecord() const = 0;

    /// Where screens listen for the application's messages and post their own.
    virtual AppMessageBus& GetMessageBus() = 0;

protected:
    cAppFlow() = default;
    ~cAppFlow() = default;
};
