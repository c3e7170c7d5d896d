#pragma once

#include "sim/core/GameItemComponent.h"
#include "util/Colour.h"

#include <optional>

namespace Sim
{

struct sFogOfWarAttributes
{
    void Load(const LuaObject& lua);

    float revealRadius = 0.0f;
    bool ignoreLineOfSight = false;
    bool hideLightSources = false;
    /// The picture that the item leaves where it was last seen.
    float shadowDuration = 0.0f;
    Colour32 shadowTint{255, 255, 255, 255};
};

/// With a reveal radius, the item clears the fog around it. Without one, it is hidden while no such item sees it.
class FogOfWarComponent : public cGameItemComponent
{
public:
    explicit FogOfWarComponent(cGameItem& owner);

    bool IsHidden() const { return hidden; }
    bool HidesLightSources() const;
    /// Whether this item's sight reaches the point.
    bool Reveals(Vect2 point) const;

    /// Where the item looks from, moved by its far sight.
    Vect2 GetViewPoint() const;
    /// Where the item hears from: the view point, unless a script has set another.
    Vect2 GetListenPoint() const { return listenPosition.value_or(GetViewPoint()); }

    void PostUpdate() override;
    const char* GetTypeName() const override { return "fogofwar"; }

    float revealRadius;
    bool ignoreLineOfSight;
    float lookDirection = 0.0f; ///< Radians from the way the item faces.
    float lookAngle = 0.0f;     ///< The full opening of its sight; 0 for all around.
    Vect2 viewOffset{};         ///< Far sight.
    std::optional<Vect2> listenPosition;

private:
    Vect2 GetEyePoint() const;
    Vect2 GetLookVector() const;
    void RaiseRevealShape() const;
    bool IsInSight() const;

    bool hidden = false;
    bool wasEverSeen = false; ///< An item that starts out of sight leaves no shadow.
};

} // namespace Sim
