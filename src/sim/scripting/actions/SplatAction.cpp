#include "sim/combat/SplatManager.h"
#include "sim/physics/Geo.h"
#include "sim/physics/PhysicsWorld.h"
#include "sim/scripting/actions/ActionKit.h"
#include "util/Math.h"

#include <cmath>
#include <optional>
#include <vector>

namespace Sim
{
namespace
{

/// Draws even for a `sigma` of 0.
float RandomGaussian(cRandom& random, float mean, float sigma)
{
    // Four tries in five succeed. Only a stuck generator, which a damaged save can hold, uses up all of them.
    constexpr int kMaxTries = 64;
    for (int tries = 0; tries < kMaxTries; ++tries)
    {
        const auto u = float(2.0 * random.Next() - 1.0);
        const auto w = float(2.0 * random.Next() - 1.0);
        if (const double s = Vect2{u, w}.LengthSq(); s > 0.0 && s < 1.0)
            return float(mean + sigma * (u * std::sqrt(-2.0 * std::log(s) / s)));
    }
    return mean;
}

struct cSpawnSplatAction final : SubjectAction
{
    static constexpr float kReach = 128.0f;

    enum class Projection
    {
        Floor,
        Wall,
        None,
    };

    struct sPlace
    {
        Vect2 position;
        float angle = 0.0f;
    };

    std::vector<cHashedString> images;
    Vect2 offset;
    Vect2 randomOffset;
    Vect2 scale;
    Vect2 randomScale;
    float rotation = 0.0f;
    float randomRotation = 0.0f;
    Projection projection = Projection::None;

    /// `name` is taken, and used by nothing.
    static constexpr sKeyDecl kKeys[] = {
        {"name", KeyKind::Name},          {"names", KeyKind::Names},           {"offset", KeyKind::Point},
        {"randomoffset", KeyKind::Point}, {"scale", KeyKind::Point},           {"randomscale", KeyKind::Point},
        {"rotation", KeyKind::Number},    {"randomrotation", KeyKind::Number}, {"projection", KeyKind::Word},
    };

    void Load(ActionKeys& keys) override
    {
        for (const LuaObject& name : keys.lua["names"].Values())
            images.push_back(name.AsHash());
        keys.Read("offset", offset);
        keys.Read("randomoffset", randomOffset);
        keys.Read("scale", scale);
        keys.Read("randomscale", randomScale);
        keys.Read("rotation", rotation);
        keys.Read("randomrotation", randomRotation);
        keys.ReadWord("projection", projection, {{"floor", Projection::Floor}, {"wall", Projection::Wall}});
    }

    void DoTo(cGameItem& subject, const Context&) const override
    {
        cSimulation& simulation = subject.GetSimulation();
        if (!simulation.GetPhysicsWorld() || images.empty())
            return;
        const Vect2 start = subject.GetTransform().TransformPoint(offset);
        const std::optional<sPlace> place = projection == Projection::None ? sPlace{start} : Project(subject, start);
        if (!place)
            return;

        cRandom& random = simulation.GetRandom();
        const float width = RandomGaussian(random, scale.x, randomScale.x);
        const float height = RandomGaussian(random, scale.y, randomScale.y);
        const float angle = RandomGaussian(random, rotation, randomRotation) + place->angle;
        const cHashedString image = images[Util::RandomIndex(random, images.size())];
        if (cSplatManager* splats = simulation.GetSplatManager())
            splats->AddSplat(place->position, {width, height}, image, angle);
    }

    /// Onto the floor below the subject, or the wall that it faces.
    std::optional<sPlace> Project(const cGameItem& subject, Vect2 start) const
    {
        const Physics::cPhysicsWorld& world = *subject.GetSimulation().GetPhysicsWorld();
        const bool onFloor = projection == Projection::Floor;
        const Vect2 end = subject.GetTransform().TransformPoint(onFloor ? Vect2{0.0f, -kReach} : Vect2{kReach, 0.0f});
        Physics::sSegmentHit hit;
        const Physics::sGeoEdge* edge = world.SegmentCast(start, end, hit) ? world.GetEdge(hit.edge) : nullptr;
        const float distance = onFloor ? start.y - hit.point.y : std::abs(start.x - hit.point.x);
        if (!edge || distance > kReach || edge->tags.Contains("nosplat"_hash))
            return std::nullopt;

        sPlace place{hit.point, edge->direction.Angle() - (onFloor ? 0.0f : Math::Radians(90.0f))};
        if (edge->tags.Contains("skinny"_hash))
        {
            const auto across = onFloor ? &Vect2::y : &Vect2::x;
            place.position.*across += RandomGaussian(subject.GetSimulation().GetRandom(), 0.0f, randomOffset.*across);
        }
        return place;
    }
};

} // namespace

void RegisterSplatAction(SimActionFactory& factory)
{
    factory.Add<cSpawnSplatAction>("spawnsplat");
}

} // namespace Sim
