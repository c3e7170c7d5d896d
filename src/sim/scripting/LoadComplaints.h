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

private:
    std::vector<std::string> lines;
    const db::ThreadLines gathered{lines, db::LogLevel::Information};
    cLoadComplaints* const outer;
};

} // namespace Sim
