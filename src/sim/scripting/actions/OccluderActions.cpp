#include "sim/perception/LightManager.h"
#include "sim/physics/GeoManager.h"
#include "sim/scripting/actions/ActionKit.h"
#include "util/Math.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <utility>

namespace Sim
{
namespace
{

using Physics::cGeo;
using Physics::cGeoManager;

/// Keeps the geometries' names apart, across levels too.
std::atomic<std::uint32_t> nextOccluderNumber = 1;

/// An arc in steps of 30 degrees, clockwise from the left, closed by its chord.
std::unique_ptr<cGeo> MakeRoundOccluder(float radius, float beginAngle, float endAngle)
{
    constexpr float kStep = 0.5235988f;
    constexpr float kStepsInCircle = 12.0f;
    const auto pointAt = [&](int step) {
        return Vect2::FromAngle(Math::kPi - (beginAngle + float(step) * kStep)) * radius;
    };
    const int steps = int(std::min(kStepsInCircle, std::max(0.0f, std::ceil((endAngle - beginAngle) / kStep))));

    auto geo = std::make_unique<cGeo>(Util::Format("OCCLUDER_%2.2f_%u", radius, nextOccluderNumber++));
    for (int step = 0; step < steps; ++step)
        geo->AddSegment(pointAt(step), pointAt(step + 1));
    geo->AddSegment(steps > 0 ? pointAt(steps) : Vect2{}, pointAt(0));
    return geo;
}

std::unique_ptr<cGeo> MakeBoxOccluder(Vect2 size, Vect2 centre)
{
    const auto [low, high] = AABB::FromCentre(centre, size * 0.5f);
    auto geo = std::make_unique<cGeo>(Util::Format("OCCLUDER_%2.2f_%2.2f_%u", size.x, size.y, nextOccluderNumber++));
    geo->AddSegment({low.x, high.y}, high);
    geo->AddSegment(high, {high.x, low.y});
    geo->AddSegment({high.x, low.y}, low);
    geo->AddSegment(low, {low.x, high.y});
    return geo;
}

struct cSetOccluderAction final : LightManagerAction
{
    static constexpr sKeyDecl kKeys[] = {{"position", KeyKind::Point},  {"tag", KeyKind::Name},
                                         {"radius", KeyKind::Number},   {"anglebegin", KeyKind::Number},
                                         {"angleend", KeyKind::Number}, {"size", KeyKind::Point}};

    cHashedString geometry;
    cHashedString tag;
    Vect2 position;

    ~cSetOccluderAction() override
    {
        if (geometry && cGeoManager::Exists())
            cGeoManager::Instance().Release(geometry);
    }

    void Load(ActionKeys& keys) override
    {
        keys.Read("position", position);
        keys.Read("tag", tag);
        if (float radius = 0.0f; keys.Read("radius", radius))
            Adopt(MakeRoundOccluder(radius, Math::Radians(keys.lua.GetOr("anglebegin", 0.0f)),
                                    Math::Radians(keys.lua.GetOr("angleend", 360.0f))));
        else if (Vect2 size; keys.Read("size", size))
            Adopt(MakeBoxOccluder(size, position)); // So a box's position counts twice, which levels allow for.
    }

    void Adopt(std::unique_ptr<cGeo> geo)
    {
        geo->LinkEdges();
        geometry = geo->GetId();
        cGeoManager::Instance().AddGeo(std::move(geo), geometry);
    }

    void DoTo(cLightManager& lights, const Context& context) const override
    {
        const cGeo* geo = geometry ? cGeoManager::Instance().FindGeo(geometry) : nullptr;
        if (const cGameItem* owner = context.subject; owner && geo)
            lights.AddOccluder(owner->GetId(), geometry, geo->GetBounds(), tag,
                               owner->GetTransform().TransformPoint(position));
    }
};

struct cRemoveOccludersAction final : LightManagerAction
{
    static constexpr KeyDeclarations kKeys = {};

    void DoTo(cLightManager& lights, const Context& context) const override
    {
        if (context.subject)
            lights.RemoveOccluders(context.subject->GetId());
    }
};

} // namespace

void RegisterOccluderActions(SimActionFactory& factory)
{
    factory.Add<cSetOccluderAction>("setoccluder");
    factory.Add<cRemoveOccludersAction>("rmvoccluders");
}

} // namespace Sim
