#pragma once

#include "sim/scripting/KeyDeclarations.h"
#include "sim/scripting/LevelResourceContext.h"
#include "sim/scripting/SimAction.h"
#include "sim/scripting/SimRegion.h"
#include "sim/stategraph/Condition.h"
#include "util/HashedString.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Sim
{

class cSimulation;

/// What the start of a level logs when the initial checkpoint gives the player no place to appear at.
inline constexpr const char* kNoSpawnLocation = "cCampaignGameMode::Init() -- no spawn location found for main player";

/// A named place where the player's progress is recorded.
class Checkpoint final : public LevelResource
{
public:
    static constexpr sKeyDecl kKeys[] = {{"Name", KeyKind::Name},
                                         {"Next", KeyKind::Name},
                                         {"StartAnim", KeyKind::StateName},
                                         {"AmbientMusic", KeyKind::Sound},
                                         {"ActiveMusic", KeyKind::MusicCue},
                                         {"MusicIntensity", KeyKind::Number},
                                         {"FaceRight", KeyKind::Flag},
                                         {"RefillAmmo", KeyKind::Flag},
                                         {"triggercount", KeyKind::Number},
                                         {"triggerevent", KeyKind::Name},
                                         {"SpawnLocation", KeyKind::Point},
                                         {"SpawnLocation#", KeyKind::Point},
                                         {"Region", KeyKind::Region},
                                         {"Condition", KeyKind::Condition},
                                         {"Actions", KeyKind::Actions}};

    bool LoadLua(const LuaObject& table, const LevelResourceContext& context);

    /// Arms the checkpoint's trigger.
    void Enable(cSimulation& simulation) const;
    /// Makes this the current checkpoint. Only activation 1 refills, runs the actions and sets the music.
    void Activate(std::uint32_t activationCount, const Context& context) const;

    std::string name;
    std::string next; ///< Only the debugging commands follow it.
    cHashedString startState = "idle"_hash;
    std::string ambientMusic;
    std::string activeMusic;
    float musicIntensity = 0.0f; ///< Below 0 leaves the intensity alone.
    std::vector<Vect2> spawnLocations;
    bool faceRight = true;
    bool refillAmmo = false;
    bool isInitial = false;
    SimRegion region;
    ConditionHandle condition; ///< Stands in for a region.
    ActionList actions;
    cHashedString triggerEvent; ///< Empty to be tested every tick.
    std::int32_t triggerCount = 1;
};

class CheckpointContainer
{
public:
    /// Reads a level script's "Checkpoints" table. Those read before a failure stay; `failed`, when given, is set to
    /// the table of the checkpoint that did not load.
    bool LoadLua(const LuaObject& table, const LevelResourceContext& context, LuaObject* failed = nullptr);

    /// Null in a level that has none.
    const Checkpoint* GetInitial() const { return initial.get(); }
    const Checkpoint* FindCheckpoint(std::string_view name) const;
    /// The checkpoint whose `next` is `name`.
    const Checkpoint* FindCheckpointBefore(std::string_view name) const;

    /// Arms every checkpoint but the initial one, in load order.
    void EnableAll(cSimulation& simulation) const;

private:
    const Checkpoint* Find(std::string Checkpoint::*field, std::string_view name) const;

    std::unique_ptr<Checkpoint> initial;
    std::vector<std::unique_ptr<Checkpoint>> checkpoints;
};

} // namespace Sim
