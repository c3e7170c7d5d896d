#pragma once

#include "support/TestLevel.h"

#include <functional>
#include <string>
#include <string_view>

/// A TestLevel whose scripts can leave notes, to show what ran and in which order. Its source may also use:
///
///     note("text")            -- the action { Type = "note", text = "text" }
///     go("state", condition)  -- a simple transition; the condition is optional
///     on("event", { ... })    -- a normal event handler, with these further keys
///     yes, no                 -- constant conditions
///
/// In a note, "$who" stands for the type of the context's subject ("nobody" without one) and "$tick" for the tick
/// count.
class ScriptedLevel : public TestLevel
{
public:
    explicit ScriptedLevel(std::string_view source, sTestLevelOptions options = {});
    ~ScriptedLevel();

    /// The notes since the last call, with a blank between each two.
    std::string TakeNotes();
    /// Calls the hook each time a note is left.
    void OnNote(std::function<void(const std::string& note)> hook);

    /// Evaluates a condition table for the item, or else for the simulation. Throws when it does not load.
    bool Holds(std::string_view condition, std::string_view item = {});
};
