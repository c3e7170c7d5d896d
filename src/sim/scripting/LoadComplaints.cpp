#include "sim/scripting/LoadComplaints.h"

#include <utility>

namespace Sim
{

cLoadComplaints::cLoadComplaints()
{
    for (const LogChannel channel : db::kLogChannels)
        db::LogSystem::AddLogger(channel, *this);
}

cLoadComplaints::~cLoadComplaints()
{
    db::LogSystem::RemoveLogger(*this);
}

std::string cLoadComplaints::Take()
{
    return std::exchange(lines, {});
}

void cLoadComplaints::Write(const db::sLogLine& line)
{
    if (std::this_thread::get_id() == thread)
        lines.append(lines.empty() ? "" : "; ").append(line.text);
}

} // namespace Sim
