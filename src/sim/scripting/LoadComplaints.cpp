#include "sim/scripting/LoadComplaints.h"

#include <utility>

namespace Sim
{
namespace
{

thread_local cLoadComplaints* gathering = nullptr;

} // namespace

cLoadComplaints::cLoadComplaints() : outer(std::exchange(gathering, this))
{
    for (const LogChannel channel : db::kLogChannels)
        db::LogSystem::AddLogger(channel, *this);
}

cLoadComplaints::~cLoadComplaints()
{
    db::LogSystem::RemoveLogger(*this);
    gathering = outer;
}

std::string cLoadComplaints::Take()
{
    return std::exchange(lines, {});
}

void cLoadComplaints::Note(std::string_view reason)
{
    if (gathering)
        gathering->Add(reason);
}

void cLoadComplaints::Add(std::string_view reason)
{
    lines.append(lines.empty() ? "" : "; ").append(reason);
}

void cLoadComplaints::Write(const db::sLogLine& line)
{
    if (std::this_thread::get_id() == thread)
        Add(line.text);
}

} // namespace Sim
