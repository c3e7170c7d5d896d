#pragma once

#include "util/AABB.h"
#include "util/QuadTreeNode.h"
#include "util/Vect2.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class BinaryReader;
class BinaryWriter;

namespace AI
{

class cSoundMeshNode;

/// A step that sound can take to a neighbouring triangle. The step back needs a link of its own.
struct sSoundMeshLink
{
    /// The length of this step between two given points of its triangles.
    float HopCost(Vect2 from, Vect2 to) const
    {
        return singleCorner ? from.Distance(point) + to.Distance(point) : from.Distance(to);
    }

    const cSoundMeshNode* target = nullptr;
    Vect2 point;               ///< The first corner that both triangles have.
    float cost = 0.0f;         ///< From centre to centre.
    bool singleCorner = false; ///< The triangles touch only at `point`, so sound must pass through it.
};

/// One triangle of open space.
class cSoundMeshNode
{
public:
    AABB GetBounds() const;
    Vect2 GetCentre() const;
    bool Contains(Vect2 point) const;

    /// True when exactly one corner is shared. `point` receives the first shared corner, if there is any.
    bool FindSharedCorner(const cSoundMeshNode& other, Vect2& point) const;
    void AddLink(const cSoundMeshNode& target);
    const sSoundMeshLink* FindLink(const cSoundMeshNode& target) const;

    std::array<Vect2, 3> corners;
    std::vector<sSoundMeshLink> links;
    std::int32_t index = 0;
};

/// A triangle as a mesh file holds it.
struct sSoundMeshTriangle
{
    std::array<Vect2, 3> corners;
    std::vector<std::int32_t> neighbours; ///< Negative ones are skipped.
};

/// The triangles that cover a level's open space, through which sound finds its way round walls.
class cSoundMesh
{
public:
    /// Replaces the mesh. On failure the mesh is unchanged and the reader has the reason.
    bool Read(BinaryReader& reader);
    static void Write(BinaryWriter& writer, std::span<const sSoundMeshTriangle> triangles);

    /// The triangle that holds the point, or null.
    const cSoundMeshNode* FindNode(Vect2 point) const;
    const std::vector<cSoundMeshNode>& GetNodes() const { return nodes; }

private:
    std::vector<cSoundMeshNode> nodes; ///< Links and the index point into this.
    std::unique_ptr<QuadTreeNode<cSoundMeshNode>> index;
};

} // namespace AI
