#pragma once

#include "util/HashedString.h"

#include <map>
#include <string>

namespace UI
{

class SoundInterface;

/// Maps the UI's event names ("navigate", "buttonclick") to sound events, from "uisounds.lua".
class UISoundTable
{
public:
    /// Null plays nothing.
    explicit UISoundTable(SoundInterface* sounds) : sounds(sounds) {}

    /// Reads the table again; a file that does not load, or lacks "Sounds", leaves it empty.
    void Load();
    void Play(cHashedString eventName) const;

    bool HasInterface() const { return sounds != nullptr; }
    /// The sound mapped to the event, or null.
    const std::string* Find(cHashedString eventName) const;

private:
    SoundInterface* sounds;
    std::map<cHashedString, std::string> entries;
};

} // namespace UI
