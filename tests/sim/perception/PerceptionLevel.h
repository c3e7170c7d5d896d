#pragma once

#include "sim/core/Value.h"
#include "support/TestLevel.h"

#include <string>
#include <string_view>

/// A level whose source may declare `guard_type` and `hero_type`: an item type with sensible defaults, whose tables
/// are merged with those given. Both have the states "idle", "run", "hide", "kill", "grab" and "leap".
class PerceptionLevel : public TestLevel
{
public:
    explicit PerceptionLevel(std::string_view source) : TestLevel(std::string(kPrelude).append(source)) { Step(); }

    void Move(std::string_view name, Vect2 position) const { Item(name).PlaceInState(position, {}); }

private:
    static constexpr std::string_view kPrelude = R"(
        level{ min = { -4000, -1000 }, max = { 4000, 3000 }, mesh_cell_size = 1000 }
        state_graph{ name = "actor", States = {
            { name = "idle", anim = "pose", tags = "idle ready" },
            { name = "run", tags = "ready" },
            { name = "hide", tags = "hiding" },
            { name = "kill", anim = "pose", tags = "grapple stealthkill" },
            { name = "grab", anim = "pose", tags = "grapple stealthkill grappleontouch" },
            { name = "leap", anim = "pose", tags = "grapple stealthkill leaping_qhtcc32" } } }

        local function merge(base, extra)
            for key, value in pairs(extra) do
                base[key] = type(base[key]) == "table" and type(value) == "table" and merge(base[key], value) or value
            end
            return base
        end
        local function guard_type(extra)
            item_type(merge({ name = "guard", type = "ai", tags = "character", stategraph = { statefile = "actor" },
                              physics = { radius = 16, fixed = true }, ai = { proxrange = 0 },
                              combat = { canbestealthkilled = true }, grapple = { canbegrappled = true } }, extra))
        end
        local function hero_type(extra)
            item_type(merge({ name = "hero", type = "player", stategraph = { statefile = "actor" },
                              physics = { radius = 16, fixed = true }, lighting = { canbelit = true },
                              stealth = { canhide = true }, combat = {}, grapple = {} }, extra))
        end
    )";
};
