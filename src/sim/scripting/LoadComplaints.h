#pragma once

#include "util/LogSystem.h"

#include <string>
#include <string_view>
#include <vector>

namespace Sim
{

/// What the loaders log on this thread while it lives: the reasons why an entry of a level's script did not load, in
/// the loaders' own words. Lines of other threads are not its business.
class cLoadComplaints final
{
public:
    cLoadComplaints();
    ~cLoadComplaints();
    cLoadComplaints(const cLoadComplaints&) = delete;
    cLoadComplaints& operator=(const cLoadComplaints&) = delete;

    /// The lines logged since the last call, joined by "; ".
    std::string Take();

    /// Adds a reason where the loaders log none, such as the unknown type of a condition, to the complaints that
    /// this thread is gathering; nothing when it gathers none.
    static void Note(std::string_view reason);

    /// Notes the source line of a table that did not load, such as "levels/alley.level.lua:21". The first noted since
    /// the last Take() is the innermost, where the mistake is; the tables around it fail after it.
    static void NotePlace(std::string_view place);
    /// That place, or empty when none was noted; Take() forgets it.
    const std::string& Place() const { return place; }

private:
    std::vector<std::string> lines;
    std::string place;
    const db::ThreadLines gathered{lines, db::LogLevel::Information};
    cLoadComplaints* const outer;
};

} // namespace Sim
