#pragma once

#include "util/AABB.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <vector>

/// A static index over items that live elsewhere, and that must not move while it exists.
/// `T` has `AABB GetBounds() const`, and `bool Contains(Vect2) const` if it is searched by point.
template <typename T>
class QuadTreeNode
{
public:
    /// The root over these items, or null when there are none.
    static std::unique_ptr<QuadTreeNode> Build(std::span<const T> all)
    {
        std::vector<const T*> pointers;
        pointers.reserve(all.size());
        for (const T& item : all)
            pointers.push_back(&item);
        return BuildNode(pointers);
    }

    /// Offers `visit(const T&)` every item of every node that meets the rectangle; the items themselves are not
    /// tested. The visitor answers false to stop the walk, which then answers false too.
    template <typename Visitor>
    bool VisitRect(const AABB& rect, Visitor&& visit) const
    {
        if (!rect.Intersects(bounds))
            return true;
        for (const T* item : items)
        {
            if (!visit(*item))
                return false;
        }
        for (const auto& child : children)
        {
            if (child && !child->VisitRect(rect, visit))
                return false;
        }
        return true;
    }

    /// The first item that contains the point, a node's own before its children's, or null.
    const T* FindContaining(Vect2 point) const
    {
        const T* found = nullptr;
        VisitRect(AABB{point, point}, [&](const T& item) {
            if (item.Contains(point))
                found = &item;
            return found == nullptr;
        });
        return found;
    }

    const AABB& GetBounds() const { return bounds; }

private:
    static constexpr std::size_t kQuadrants = 4;

    static std::unique_ptr<QuadTreeNode> BuildNode(const std::vector<const T*>& given)
    {
        if (given.empty())
            return nullptr;

        auto node = std::make_unique<QuadTreeNode>();
        for (const T* item : given)
            node->bounds.Extend(item->GetBounds());

        std::array<std::vector<const T*>, kQuadrants> shares;
        for (const T* item : given)
        {
            const std::size_t quadrant = node->FindQuadrant(item->GetBounds());
            (quadrant < kQuadrants ? shares[quadrant] : node->items).push_back(item);
        }

        for (std::size_t quadrant = 0; quadrant < kQuadrants; ++quadrant)
        {
            // A child given everything would be this same node again, without end.
            if (shares[quadrant].size() == given.size())
                node->items = given;
            else
                node->children[quadrant] = BuildNode(shares[quadrant]);
        }
        return node;
    }

    /// The first quadrant that holds the whole box, or `kQuadrants`. Quadrants overlap a little, so that small items
    /// on a centre line still sink.
    std::size_t FindQuadrant(const AABB& box) const
    {
        constexpr float kOverlap = 0.1f;
        const Vect2 centre = bounds.GetCentre();
        const Vect2 margin = bounds.GetSize() * kOverlap * 0.5f;
        const bool fitsColumn[] = {box.max.x <= centre.x + margin.x, box.min.x >= centre.x - margin.x};
        const bool fitsRow[] = {box.max.y <= centre.y + margin.y, box.min.y >= centre.y - margin.y};

        std::size_t quadrant = 0;
        while (quadrant < kQuadrants && !(fitsColumn[quadrant % 2] && fitsRow[quadrant / 2]))
            ++quadrant;
        return quadrant;
    }

    AABB bounds;
    std::array<std::unique_ptr<QuadTreeNode>, kQuadrants> children; ///< Lower row first, left before right.
    std::vector<const T*> items;                                    ///< Those that fit no quadrant.
};
