#include "screens/campaign/AlertMarkers.h"

#include "resources/TextureManager.h"
#include "screens/campaign/HudPlane.h"
#include "screens/campaign/TovakUIConfig.h"
#include "sim/ai/Brain.h"
#include "sim/combat/CombatComponent.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/Simulation.h"
#include "sim/perception/StealthComponent.h"
#include "sim/physics/PhysicsComponent.h"
#include "ui/Form.h"
#include "ui/WidgetDrawing.h"
#include "util/Geometry.h"
#include "util/Math.h"

#include <array>
#include <cmath>
#include <optional>

namespace
{

constexpr float kAspect = kHudPlaneSize.x / kHudPlaneSize.y;

const Sim::cGameItem* FindLiving(const Sim::cSimulation& simulation, Sim::ItemId id)
{
    const Sim::cGameItem* item = id == Sim::kNoItem ? nullptr : simulation.FindGameItem(id);
    if (!item || !item->IsActive())
        return nullptr;
    const Sim::cCombatComponent* combat = item->GetCombat();
    return combat && combat->IsDead() ? nullptr : item;
}

/// Where the segment from the centre to the target crosses one edge, taken along the edge.
std::optional<Vect2> IntersectEdge(Vect2 centre, Vect2 target, Vect2 from, Vect2 to)
{
    float alongEdge = 0.0f;
    float alongSegment = 0.0f;
    if (!Geometry::SegmentIntersect(centre, target, from, to, alongEdge, alongSegment))
        return std::nullopt;
    return from + (to - from) * alongEdge;
}

/// The first edge of the rectangle that the segment crosses, in the order left, right, bottom, top.
std::optional<Vect2> CrossEdge(Vect2 centre, Vect2 target, Vect2 a, Vect2 b)
{
    const std::array<std::pair<Vect2, Vect2>, 4> edges{{
        {{a.x, a.y}, {a.x, b.y}},
        {{b.x, b.y}, {b.x, a.y}},
        {{b.x, b.y}, {a.x, b.y}},
        {{b.x, a.y}, {a.x, a.y}},
    }};
    for (const auto& [from, to] : edges)
        if (const std::optional<Vect2> crossing = IntersectEdge(centre, target, from, to))
            return crossing;
    return std::nullopt;
}

const Rendering::VirtualTexture* StatePicture(std::int32_t state)
{
    if (!UI::TovakUIConfig::Exists())
        return nullptr;
    const UI::TovakUIConfig& config = UI::TovakUIConfig::Instance();
    const UI::sConfigPicture& picture =
        state == AlertMarkers::kTerrified ? config.general.alertMarkerTerrified : config.general.alertMarkerAlerted;
    return config.textures.Find(picture.hash);
}

const Rendering::VirtualTexture* ArrowPicture()
{
    if (!UI::TovakUIConfig::Exists())
        return nullptr;
    const UI::TovakUIConfig& config = UI::TovakUIConfig::Instance();
    return config.textures.Find(config.general.alertMarkerArrow.hash);
}

} // namespace

float ArrowAngle(const AlertMarker& marker)
{
    return std::atan2(marker.y - 0.5f, marker.x - 0.5f) - Math::kPi / 4.0f;
}

AlertMarkers::~AlertMarkers()
{
    UI::ReleaseTextureMap(textures);
}

void AlertMarkers::Bind(const UI::Form& screen)
{
    if (screen.BindWidget(canvas, "alertMarkerDraw"))
        canvas.onDraw = [this](UI::WidgetDrawContext& context) { DrawAlertMarkers(context); };
    screen.BindWidget(markerTemplate, "alertMarker");
}

void AlertMarkers::CollectAlertMarkers(const Sim::cSimulation& simulation, const Sim::cGameItem& player,
                                       const Sim::sViewRect& view)
{
    markers.clear();
    if (const Sim::StealthComponent* stealth = player.GetStealth())
        for (const Sim::sStealthObserver& observer : stealth->GetObservers())
            if (const Sim::cGameItem* item = FindLiving(simulation, observer.id))
                AddAlertMarker(*item, view);
    for (auto id = tracked.begin(); id != tracked.end();)
    {
        const Sim::cGameItem* item = FindLiving(simulation, *id);
        if (!item)
        {
            id = tracked.erase(id);
            continue;
        }
        AddAlertMarker(*item, view);
        ++id;
    }
}

void AlertMarkers::AddAlertMarker(const Sim::cGameItem& item, const Sim::sViewRect& view)
{
    const AI::cBrain* brain = item.GetBrain();
    const Sim::cPhysicsComponent* physics = item.GetPhysics();
    const std::optional<Vect2> onPlane =
        brain && physics ? WorldToViewUnit(view, physics->GetPosition() + Vect2{0.0f, kMarkerHeight}) : std::nullopt;
    if (!onPlane)
        return;
    const Vect2 q = *onPlane;
    if (q.x >= 0.0f && q.x <= kHudPlaneSize.x && q.y >= 0.0f && q.y <= kHudPlaneSize.y)
        return;
    const Vect2 halfCanvas = canvas.GetSize() * 0.5f;
    const Vect2 centre = canvas.GetAbsolutePosition();
    const std::optional<Vect2> edge = CrossEdge({0.5f, 0.5f}, {q.x / kHudPlaneSize.x, q.y / kHudPlaneSize.y},
                                                centre - halfCanvas, centre + halfCanvas);
    if (!edge)
        return;
    AlertMarker marker{edge->x, edge->y, std::int32_t(brain->GetAlertLevel()), {}};
    if (item.GetAttributes().hud && !item.GetAttributes().hud->offscreenMarker.empty())
    {
        const std::string& picture = item.GetAttributes().hud->offscreenMarker;
        UI::GetOrLoadTexture(picture, textures);
        marker.texture = cHashedString(picture);
    }
    markers.push_back(marker);
}

void AlertMarkers::DrawAlertMarkers(UI::WidgetDrawContext& context)
{
    if (markers.empty())
        return;
    const Rendering::VirtualTexture* white = UI::GetOrLoadTexture(Rendering::kDefaultTexturePath, textures);
    for (const AlertMarker& marker : markers)
    {
        DrawIcon(marker, context.Top(), white);
        DrawArrow(marker, context.Top(), white);
    }
}

void AlertMarkers::DrawIcon(const AlertMarker& marker, const Matrix4& parent,
                            const Rendering::VirtualTexture* white) const
{
    const Rendering::VirtualTexture* icon =
        marker.texture != cHashedString() ? textures.Find(marker.texture) : StatePicture(marker.state);
    UI::SpriteDraw sprite;
    sprite.texture = icon ? icon : white;
    sprite.world = Matrix4::Multiply(Matrix4().SetTranslation({marker.x, marker.y, 0.0f}), parent);
    sprite.width = markerTemplate.GetSize().x;
    sprite.height = markerTemplate.GetSize().y;
    UI::DrawSprite(sprite);
}

/// A square of the icon's width, turned about its centre and then stretched back to square on the HUD plane.
void AlertMarkers::DrawArrow(const AlertMarker& marker, const Matrix4& parent,
                             const Rendering::VirtualTexture* white) const
{
    const Matrix4 turned =
        Matrix4::Multiply(Matrix4().SetRotationZ(ArrowAngle(marker)), Matrix4().SetScale({1.0f, kAspect, 1.0f}));
    UI::SpriteDraw sprite;
    sprite.texture = ArrowPicture() ? ArrowPicture() : white;
    sprite.world =
        Matrix4::Multiply(Matrix4::Multiply(turned, Matrix4().SetTranslation({marker.x, marker.y, 0.0f})), parent);
    sprite.width = sprite.height = markerTemplate.GetSize().x;
    UI::DrawSprite(sprite);
}
