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

} // namespace Sim
