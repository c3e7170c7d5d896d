#pragma once

#include "sim/core/ItemId.h"
#include "sim/core/SimComponent.h"
#include "util/AABB.h"
#include "util/Matrix23.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Physics
{
class cGeo;
struct sGeoQuery;
} // namespace Physics

namespace Replay
{
struct sLightFrameData;
}

namespace Sim
{

class cLightVolume;
struct sStaticLightRecord;

enum class LitState : std::int32_t
{
    Unknown = 0,
    Lit = 1, ///< By a dynamic light or the global luminance.
    Dark = 2,
    LitByStaticLight = 3,
};

constexpr bool CountsAsLit(LitState state)
{
    return state == LitState::Lit || state == LitState::LitByStaticLight;
}

/// Owns a level's lights, says whether a point is lit, and gives each frame the lights in view.
class cLightManager final : public cSimComponent
{
public:
    struct LightDefinition;
    struct Light;

    /// Extra geometry that blocks light and sight. It stays where it was put, and is not cut out of drawn light.
    struct Occluder
    {
        ItemId ownerId = kNoItem;
        cHashedString geometry;
        cHashedString tag;
        Matrix23 transform;
        Matrix23 inverse;
        AABB bounds;
    };

    explicit cLightManager(cSimulation& simulation);
    ~cLightManager() override;

    /// The best light on any of the points.
    LitState IsLit(std::span<const Vect2> points) const;
    LitState IsLit(Vect2 point) const { return IsLit({&point, 1}); }

    /// Lights move in memory as others come and go: keep only the id.
    Light& AddDynamicLight(const LightDefinition& definition);
    Light* FindLight(std::uint32_t id);
    /// In the order of their ids.
    const std::vector<Light>& GetDynamicLights() const { return lights; }
    /// Kills the dynamic lights, and disables the static ones, that have this key.
    void RemoveLightsByKey(cHashedString key);

    void AddOccluder(ItemId ownerId, cHashedString geometry, const AABB& geometryBounds, cHashedString tag,
                     Vect2 position);
    void RemoveOccluders(ItemId ownerId);
    const std::vector<Occluder>& GetOccluders() const { return occluders; }

    /// Geometry changed here during this tick, so the lights that reach it must be drawn anew.
    void AddDirtyArea(const AABB& area) { dirtyAreas.push_back(area); }

    /// Above 0, everything is lit.
    void SetGlobalLuminance(float luminance) { globalLuminance = luminance; }
    /// Static lights light nothing until this is above 0.
    void SetStaticLuminance(float luminance) { staticLuminance = luminance; }

    const char* GetName() const override { return "LightMgr"; }
    void AppendDebugText(cStringBuilder& text) const override;
    void OnLevelStart() override;
    void PostUpdate() override;
    void AddRenderPackets(Replay::sReplayPacket& frame, const sViewRect& view) override;

private:
    struct StaticLightEntry
    {
        const sStaticLightRecord* record;
        bool enabled = true;
    };

    static bool StaticLightContains(const StaticLightEntry& entry, Vect2 point);
    void UpdateLight(Light& light);
    void AttachLight(Light& light);

    void AddLightRenderData(Light& light, Replay::sLightFrameData& frame);
    void RebuildPolygon(Light& light);
    bool IsAnyPlayerLit() const;

    std::vector<Light> lights;
    std::uint32_t nextLightId = 0;
    std::vector<StaticLightEntry> staticLights;
    float globalLuminance = 0.0f;
    float staticLuminance = 0.0f;
    std::vector<Occluder> occluders;
    std::vector<AABB> dirtyAreas;
    int polygonVertexCount = 0; ///< In the last frame.

    // Kept only for their storage.
    std::unique_ptr<Physics::sGeoQuery> query;
    std::unique_ptr<cLightVolume> volume;
};

} // namespace Sim
