#pragma once

#include "profile/net/NetEvents.h"

#include <string>
#include <vector>

/// Keeps every network event it hears as a text such as "RequestComplete(13, 3)".
class EventRecorder final : public Net::NetEventListener
{
public:
    void OnNetEvent(const Net::NetEvent& event) override { events.push_back(Describe(event)); }

    static std::string Describe(const Net::NetEvent& event);

    std::vector<std::string> events;
};
