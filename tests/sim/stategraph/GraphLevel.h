#pragma once

#include "sim/stategraph/StateGraphInstanceState.h"
#include "support/Printers.h"
#include "support/sim/ScriptedLevel.h"

#include <string>

/// One item, "thing", that runs a graph with the given fields.
class GraphLevel : public ScriptedLevel
{
public:
    static constexpr const char* kAwake =
        "stategraph = { statefile = 'thing', defaultstate = 'a', updateeverytick = true }";
    static constexpr const char* kSleepy = "stategraph = { statefile = 'thing', defaultstate = 'a' }";

    explicit GraphLevel(const std::string& graph, const std::string& attributes = kAwake, const std::string& more = "")
        : ScriptedLevel(kShorthands + more + "\nstate_graph{ name = 'thing', " + graph + " }\n" +
                        "item_type{ name = 'thing', " + attributes + " }  item{ type = 'thing', at = { 0, 0 } }")
    {
    }

    StateGraph::cStateGraphInstanceState& Graph() const { return *Item("thing").GetStateGraph(); }
    cHashedString State() const { return Graph().GetCurrentState(); }
    int CountLoopMessages() { return Log().Count("You have an infinite state loop!"); }

private:
    static constexpr const char* kShorthands = R"(
        function send(event) return { Type = "sendstategraphevent", event = event } end
        function jump(state) return { Type = "gotostate", state = state } end
        function has(tag) return { type = "hastag", source = "state", tag = tag } end
    )";
};
