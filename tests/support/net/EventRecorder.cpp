#include "support/net/EventRecorder.h"

namespace
{

std::string Pair(const char* name, std::uint32_t first, std::uint32_t second)
{
    return std::string(name) + "(" + std::to_string(first) + ", " + std::to_string(second) + ")";
}

std::string One(const char* name, std::uint32_t value)
{
    return std::string(name) + "(" + std::to_string(value) + ")";
}

} // namespace

std::string EventRecorder::Describe(const Net::NetEvent& event)
{
    using Net::NetEventType;
    switch (event.type)
    {
    case NetEventType::SessionEnded:
        return "SessionEnded";
    case NetEventType::RequestComplete: {
        const auto& complete = static_cast<const Net::NetEvent_RequestComplete&>(event);
        return Pair("RequestComplete", complete.requestCode, static_cast<std::uint32_t>(complete.result));
    }
    case NetEventType::SessionPlayerUpdated:
        return One("SessionPlayerUpdated", static_cast<const Net::NetEvent_SessionPlayerUpdated&>(event).slot);
    case NetEventType::SessionPlayerJoined:
        return One("SessionPlayerJoined", static_cast<const Net::NetEvent_SessionPlayerJoined&>(event).slot);
    case NetEventType::SessionPlayerLeft: {
        const auto& left = static_cast<const Net::NetEvent_SessionPlayerLeft&>(event);
        return Pair("SessionPlayerLeft", left.slot, left.slotNumber);
    }
    case NetEventType::SessionCustomDataUpdated:
        return "SessionCustomDataUpdated";
    case NetEventType::GameEnded:
        return "GameEnded";
    }
    return "unknown";
}
