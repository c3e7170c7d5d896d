#include "sim/scripting/LoadComplaints.h"

#include <utility>

namespace Sim
{
namespace
{

thread_local cLoadComplaints* gathering = nullptr;

} // namespace

cLoadComplaints::cLoadComplaints() : outer(std::exchange(gathering, this)) {}

cLoadComplaints::~cLoadComplaints()
{
    gathering = outer;
}

std::string cLoadComplaints::Take()
{
    place.clear();
    std::string joined;
    for (const std::string& line : std::exchange(lines, {}))
        joined.append(joined.empty() ? "" : "; ").append(line);
    return joined;
}

void cLoadComplaints::Note(std::string_view reason)
{
    if (gathering)
        gathering->lines.emplace_back(reason);
}

void cLoadComplaints::NotePlace(std::string_view place)
{
    if (gathering && gathering->place.empty() && !place.empty())
        gathering->place = place;
}

} // namespace Sim
