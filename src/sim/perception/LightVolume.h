#pragma once

#include "sim/perception/LightBoundary.h"
#include "sim/perception/LightCone.h"
#include "sim/physics/GeoQuery.h"
#include "sim/physics/GeoTree.h"
#include "util/Matrix23.h"

#include <cstdint>
#include <vector>

namespace Sim
{

class cSimulation;

/// Turns a cone into triangles that stop at the level's geometry and its brushes. It keeps nothing between builds but
/// its storage, so reuse one.
class cLightVolume
{
public:
    /// Appends the triangles; none when the apex is outside the level or inside something solid.
    void Build(const sLightCone& shape, const cSimulation& simulation, std::vector<sLightVertex>& output);

private:
    struct Edge
    {
        float distanceSq; ///< From the apex.
        std::uint32_t regionId;
        std::uint32_t edgeIndex;
        Vect2 start;
        Vect2 end;
    };

    bool IsApexBlocked(const cSimulation& simulation);
    bool HasClipBox() const;
    void AddClipBox();
    void CollectEdges(const cSimulation& simulation);
    void CollectEdges(const Physics::cGeo& geometry, std::uint32_t regionId, const Matrix23& transform,
                      const Matrix23& inverse);
    void InsertEdge(const Edge& edge);
    void ClipBoundary();

    sLightCone cone;
    cLightBoundary boundary;
    std::vector<Edge> edges; ///< Nearest first.
    Physics::sGeoQuery regions;
    std::vector<Physics::sNearEdge> nearEdges;
};

} // namespace Sim
