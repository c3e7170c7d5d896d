#pragma once

#include "sim/combat/CombatComponent.h"
#include "support/TestLevel.h"
#include "util/LuaObject.h"

#include <string_view>

/// A floor at y = 0 with fighters on it, for the tests and benchmarks of combat. The source may use:
///
///     fighter_type{ name = "brute", combat = { ... }, ... }  -- merged over the type "fighter"
///     fighter{ "bob", 200, type = "brute", facing = "left" } -- a name and an x
///
/// A fighter has health 100 and a hit box 40 wide and 100 tall. Its states are "idle", "punch", whose hit region "fist"
/// reaches 100 ahead from 0.1 s to 0.3 s, and one named for each state tag that combat knows. The fighter "hero" is on
/// the player's team.
class CombatScene : public TestLevel
{
public:
    explicit CombatScene(std::string_view source, const sTestLevelOptions& options = {});

    Sim::cCombatComponent& Combat(std::string_view name) const { return *Item(name).GetCombat(); }
    float Health(std::string_view name) const { return Combat(name).GetHealth(); }
    void Move(std::string_view name, Vect2 position) const;
    void Retire(std::string_view name) const;

    /// Starts a region with these fields, over the default of a box that hits the living up to 300 ahead.
    void Attack(std::string_view attacker, std::string_view fields) const;
    /// Fires a thin shot with these fields to the right, from 50 above the floor.
    void Shoot(std::string_view shooter, std::string_view fields) const;
    void AddAreaEffect(std::string_view fields, std::string_view tracedItem = {}) const;

    /// For benchmarks, whose records would grow without end.
    void StopRecording();
    /// The running effects of that name.
    std::vector<RecordingInterface::sEffect> Effects(cHashedString effect);
};
