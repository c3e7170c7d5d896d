#pragma once

#include "sim/core/SimEventManager.h"
#include "sim/core/SimEvents.h"
#include "support/Printers.h"
#include "support/sim/CombatScene.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

/// Keeps the simulation events of one kind, and reacts to each at once, as a trigger would.
template <class Event>
class Listener
{
public:
    explicit Listener(TestLevel& level, std::function<void(const Event&)> reaction = {})
        : manager(level.Simulation().GetEvents()), react(std::move(reaction))
    {
        manager.AddListener<&Listener::OnEvent>(*this);
    }
    ~Listener() { manager.RemoveListener(this); }

    void OnEvent(const Sim::cSimEvent& event)
    {
        if (event.GetType() != Event::kType)
            return;
        heard.push_back(static_cast<const Event&>(event));
        if (react)
            react(static_cast<const Event&>(event));
    }

    std::vector<Event> heard;

private:
    Sim::cSimEventManager& manager;
    std::function<void(const Event&)> react;
};

template <class... Name>
std::vector<float> Healths(const CombatScene& scene, Name... names)
{
    return {scene.Health(names)...};
}

using Floats = std::vector<float>;
