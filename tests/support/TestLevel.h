#pragma once

#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/scripting/SimAction.h"
#include "support/sim/RecordingInterface.h"
#include "support/sim/TestLevelFiles.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

using NameList = std::vector<cHashedString>;

/// `Names("onfall", "onland", 0x75B19A49u)`: texts, hashes and numbers alike.
template <class... Name>
NameList Names(const Name&... names)
{
    return {cHashedString(names)...};
}

/// A level from a few lines of Lua (see TestLevelFiles.h), compiled, loaded and started as the game does it. One may
/// exist at a time. Whatever goes wrong in setting it up is thrown as a std::runtime_error that holds the log.
///
///     TestLevel level(R"(floor{ y = 0 }  item{ type = "crate", at = { 0, 5000 } })");
///     level.Step(180);
///     EXPECT_EQ(level.Events("crate"), Names("onfall", "onland"));
///
/// An item is called by its `name`, else by its type (the oldest of that type); "player" is the player.
class TestLevel
{
public:
    explicit TestLevel(std::string_view source, const sTestLevelOptions& options = {});
    ~TestLevel();

    Sim::cSimulation& Simulation() const { return *simulation; }
    const Sim::LevelData& Data() const { return simulation->GetLevelData(); }
    RecordingInterface& External() { return external; }
    LogCapture& Log() { return files.Log(); }
    TestLevelFiles& Files() { return files; }

    void Step(int ticks = 1);
    /// Steps until `done` holds after a tick, and gives the number of ticks taken; -1 if it never does.
    int StepUntil(const std::function<bool()>& done, int maxTicks = 600);
    /// The same, until the item is given the event.
    int StepUntilEvent(std::string_view item, cHashedString event, int maxTicks = 600);

    /// The player's controller. It stays as it is set, from tick to tick.
    Input::sControllerState& Controller() { return controller; }
    /// Deflects the left stick; radians counter-clockwise from the right. Level 0 centres it.
    void SetStick(float angle, int level = 3);
    /// Holds the button for one tick.
    void Tap(Input::GameControl control);

    /// Null when there is no such item, or no longer.
    Sim::cGameItem* FindItem(std::string_view name) const;
    Sim::cGameItem& Item(std::string_view name) const;
    Sim::cGameItem& Player() const { return Item("player"); }
    Vect2 Position(std::string_view name) const { return Item(name).GetPosition(); }
    /// The item's named value; one of no type when it has none.
    sValue Value(std::string_view name, cHashedString key) const;
    /// What the item answers to a condition's question; false when it cannot answer.
    bool Ask(std::string_view name, cHashedString key, cHashedString argument) const;

    /// Adds an item now, from the table that `item` takes: `{ type = "crate", at = { 0, 100 } }`.
    Sim::cGameItem& Spawn(std::string_view item);
    /// Loads and runs a list of actions, `{ { Type = ... }, ... }`, with the item or else the simulation as self.
    /// False when the list does not load.
    bool Run(std::string_view actions, std::string_view subject = {});

    /// What the item's state graph was given since the level started or since ClearEvents. It outlasts the item.
    const NameList& Events(std::string_view name) const;
    const NameList& Events(Sim::ItemId id) const;
    int CountEvents(std::string_view name, cHashedString event) const;
    /// The events of the level's start, such as "onspawn", which `Events` leaves out.
    const NameList& StartEvents(std::string_view name) const;
    /// How many simulation events of this type were sent; a generic event counts under the name that it carries too.
    int CountSimEvents(cHashedString type) const;
    /// Forgets all of the above, and what the external interface was sent.
    void ClearEvents();

    /// Takes a quick save, as bytes.
    std::vector<std::uint8_t> Save() const;
    /// False when the bytes are refused.
    bool Restore(const std::vector<std::uint8_t>& bytes);
    std::uint64_t StateHash() const;

private:
    struct sItemHistory
    {
        cTagSet tags;
        cHashedString type;
        NameList startEvents;
        NameList events;
    };

    void OnSimEvent(const Sim::cSimEvent& event);
    void OnItemEvent(const Sim::cGameItem& item, cHashedString event);
    const sItemHistory& HistoryOf(std::string_view name) const;

    TestLevelFiles files;
    Sim::LevelData& data;
    std::deque<Sim::ActionList> actionLists; ///< Kept, since the triggers that an action arms point back at it.
    RecordingInterface external;
    Input::sControllerState controller;
    mutable std::map<Sim::ItemId, sItemHistory> histories;
    NameList simEvents;
    std::unique_ptr<Sim::cSimulation> simulation;
};
