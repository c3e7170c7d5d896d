#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include <boost/container/flat_map.hpp>

enum class SearchState : std::int32_t
{
    Running = 0,
    Found = 1,
    Failed = 2
};

/// An A* search that can be advanced a few nodes at a time. Among equally promising nodes it takes the one it met
/// first, and it never reopens a node. `Params` describes one query:
///
///     Node* startNode;
///     Node* goalNode;
///     float EstimateCost(const Node& from) const;                      // to the goal
///     template <class Add> void Expand(Node& node, Add&& add) const;   // calls add(stepCost, Node*) for each
///     successor
template <class Node, class Params>
class cAStarSearch
{
public:
    /// Starts over, keeping the buffers. The params must outlive the search.
    void Init(const Params& query)
    {
        params = &query;
        state = SearchState::Running;
        cost = 0.0f;
        entries.clear();
        entryOfNode.clear();
        open.clear();
        path.clear();
        Reach(params->startNode, kNoParent, 0.0f);
    }

    /// Expands at most `budget` nodes and returns how many it did. Taking the goal, or finding nothing left to
    /// take, is not counted, but happens only while budget is left.
    int Step(int budget)
    {
        int expanded = 0;
        while (state == SearchState::Running && expanded < budget)
        {
            const std::uint32_t best = TakeBest();
            if (best == kNoParent)
                state = SearchState::Failed;
            else if (entries[best].node == params->goalNode)
                Finish(best);
            else
            {
                Expand(best);
                ++expanded;
            }
        }
        return expanded;
    }

    SearchState GetState() const { return state; }
    float GetCost() const { return cost; }

    /// The nodes from the goal back to the start, once found.
    const std::vector<Node*>& GetPath() const { return path; }

private:
    static constexpr std::uint32_t kNoParent = ~0u;

    struct sSearchNode
    {
        Node* node;
        std::uint32_t parent;
        float costSoFar;
        bool closed;
    };

    /// An improved entry is queued again; its older, dearer copy is skipped when it surfaces.
    struct sOpenEntry
    {
        float estimatedTotal;
        std::uint32_t entry;

        auto operator<=>(const sOpenEntry&) const = default;
    };

    void Reach(Node* node, std::uint32_t parent, float costSoFar)
    {
        const auto [found, isNew] = entryOfNode.try_emplace(node, static_cast<std::uint32_t>(entries.size()));
        const std::uint32_t index = found->second;
        if (isNew)
            entries.push_back({node, parent, costSoFar, false});
        else if (!entries[index].closed && costSoFar < entries[index].costSoFar)
            entries[index] = {node, parent, costSoFar, false};
        else
            return;
        open.push_back({costSoFar + params->EstimateCost(*node), index});
        std::push_heap(open.begin(), open.end(), std::greater<>());
    }

    std::uint32_t TakeBest()
    {
        while (!open.empty())
        {
            std::pop_heap(open.begin(), open.end(), std::greater<>());
            const std::uint32_t index = open.back().entry;
            open.pop_back();
            if (!entries[index].closed)
            {
                entries[index].closed = true;
                return index;
            }
        }
        return kNoParent;
    }

    void Expand(std::uint32_t index)
    {
        const float costSoFar = entries[index].costSoFar;
        params->Expand(*entries[index].node,
                       [&](float stepCost, Node* successor) { Reach(successor, index, costSoFar + stepCost); });
    }

    void Finish(std::uint32_t goal)
    {
        state = SearchState::Found;
        cost = entries[goal].costSoFar;
        for (std::uint32_t index = goal; index != kNoParent; index = entries[index].parent)
            path.push_back(entries[index].node);
    }

    const Params* params = nullptr;
    SearchState state = SearchState::Failed;
    float cost = 0.0f;
    std::vector<sSearchNode> entries;
    boost::container::flat_map<const Node*, std::uint32_t> entryOfNode; ///< Only looked up, never walked.
    std::vector<sOpenEntry> open;
    std::vector<Node*> path;
};
