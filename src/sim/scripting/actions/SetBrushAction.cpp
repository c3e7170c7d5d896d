#include "sim/physics/GeoManager.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/scripting/actions/ActionKit.h"
#include "util/StringUtil.h"

#include <string>

namespace Sim
{
namespace
{

/// Gives the subject a ledge or a block for others to stand on, or takes it away.
struct cSetBrushAction final : BodyAction
{
    enum class Shape
    {
        Line = 0,
        Box = 1,
        None = 2,
    };

    /// The tags are one text of names.
    static constexpr sKeyDecl kKeys[] = {{"action", KeyKind::Number, KeyNeed::Required},
                                         {"bone", KeyKind::Name},
                                         {"tags", KeyKind::Name},
                                         {"size", KeyKind::Point},
                                         {"offset", KeyKind::Point}};

    Shape shape = Shape::None;
    cHashedString bone;
    cTagSet tags;
    Vect2 size;
    Vect2 offset;
    cHashedString geometry;

    ~cSetBrushAction() override
    {
        if (geometry && Physics::cGeoManager::Exists())
            Physics::cGeoManager::Instance().Release(geometry);
    }

    void Load(ActionKeys& keys) override
    {
        if (!keys.ReadUpTo("action", shape, Shape::None))
            keys.Fail("setbrush -- action must be 0 (line), 1 (box) or 2 (remove)");
        keys.Read("bone", bone);
        keys.Read("tags", tags);
        keys.Read("size", size);
        keys.Read("offset", offset);
        if (shape == Shape::None)
            return;
        std::unique_ptr<Physics::cGeo> geo = BuildGeometry();
        geometry = geo->GetId();
        Physics::cGeoManager::Instance().AddGeo(std::move(geo), geometry);
    }

    void DoTo(cPhysicsComponent& physics, const Context&) const override
    {
        if (shape == Shape::None)
            physics.ClearAttachedBrush();
        else
            physics.SetAttachedBrush(geometry, bone);
    }

    /// Equal keys give equal names, and so share one geometry.
    std::string GeometryName() const
    {
        std::string name = Util::Format("STATIC_%s_%2.2f_%2.2f_%2.2f_%2.2f_", shape == Shape::Line ? "LINE" : "BAR",
                                        size.x, size.y, offset.x, offset.y);
        tags.Dump(name, '_');
        return name;
    }

    std::unique_ptr<Physics::cGeo> BuildGeometry() const
    {
        auto geo = std::make_unique<Physics::cGeo>(GeometryName());
        const auto [left, bottom] = offset - size * 0.5f;
        const auto [right, top] = offset + size * 0.5f;
        if (shape == Shape::Line)
            geo->AddSegment({left, offset.y}, {right, offset.y}, tags, true);
        else
        {
            geo->AddSegment({left, top}, {right, top}, tags);
            geo->AddSegment({right, top}, {right, bottom}, tags);
            geo->AddSegment({right, bottom}, {left, bottom}, tags);
            geo->AddSegment({left, bottom}, {left, top}, tags);
        }
        geo->LinkEdges();
        return geo;
    }
};

} // namespace

void RegisterSetBrushAction(SimActionFactory& factory)
{
    factory.Add<cSetBrushAction>("setbrush");
}

} // namespace Sim
