#include "screens/campaign/hud/HudButtonMap.h"

#include "screens/campaign/hud/HudWidgets.h"
#include "sim/combat/AimState.h"
#include "sim/combat/TargetingAttributes.h"
#include "sim/combat/TargetingComponent.h"
#include "sim/core/GameItem.h"
#include "sim/core/Value.h"
#include "sim/movement/AcrobaticsComponent.h"
#include "sim/movement/GrappleComponent.h"
#include "sim/movement/UsableComponent.h"
#include "sim/perception/StealthComponent.h"
#include "sim/stategraph/CharacterControlValues.h"
#include "ui/Form.h"

#include <string_view>

namespace
{

constexpr cHashedString kSetVerb = "set"_hash;
constexpr cHashedString kButtonA = "abutton"_hash;
constexpr cHashedString kButtonB{0xD318ABB4};
constexpr cHashedString kButtonX{0x3AC92ACA};
constexpr cHashedString kButtonY{0x10F4194B};
constexpr cHashedString kTagText{0x7B4CD42D};
constexpr cHashedString kClimbingBack{0xA5CF1782};
/// While aiming, a mouse button pressed with the pointer on a hook grapples it rather than throwing.
constexpr std::string_view kGrappleText = "#button_grapple";

/// What the player's components say about the mouse buttons.
struct sSituation
{
    bool aiming = false;
    bool hookTarget = false; ///< The pointer is on a hook.
    bool throwTarget = false;
    bool tagTarget = false;
    bool hidden = false;
    bool busy = false;
    bool climbingBack = false;
    bool taggable = false; ///< The always-aiming projectile has an item in its sights.
};

/// An aim state counts as set while it aims a projectile.
bool HoldsItem(const Sim::sAimState& aim, bool needsSet)
{
    return (!needsSet || aim.consumable.value != 0) && aim.targetItemId != Sim::kNoItem;
}

void ReadTargeting(const Sim::TargetingComponent& targeting, sSituation& situation)
{
    const Sim::sProjectileEntry* projectile = targeting.GetSelectedProjectile();
    situation.aiming = targeting.IsAiming();
    situation.hookTarget = targeting.HasHookTarget();
    situation.tagTarget = HoldsItem(targeting.GetAlwaysAimingState(), true);
    situation.taggable = HoldsItem(targeting.GetAlwaysAimingState(), false);
    situation.throwTarget = HoldsItem(targeting.GetAimState(), true) || situation.tagTarget ||
                            (projectile && projectile->targetMode != Sim::TargetMode::Line);
}

bool IsClimbingBack(const Sim::cGameItem& player)
{
    sValue value;
    const Sim::cAcrobaticsComponent* acrobatics = player.GetAcrobatics();
    const Sim::cCharacterControlValues* controls = player.GetControls();
    const bool climbing = acrobatics && acrobatics->GetValue(kClimbingBack, value) && value.AsBool();
    return climbing && controls && controls->GetButton(Sim::Control::Down);
}

sSituation ReadSituation(const Sim::cGameItem& player)
{
    sSituation situation;
    if (const Sim::TargetingComponent* targeting = player.GetTargeting())
        ReadTargeting(*targeting, situation);
    const Sim::UsableComponent* usable = player.GetUsable();
    const Sim::cGrappleComponent* grapple = player.GetGrapple();
    situation.hidden = player.GetStealth() && player.GetStealth()->IsHidden();
    situation.busy = (usable && usable->IsInUse()) || (grapple && !grapple->GetSlots().empty());
    situation.climbingBack = IsClimbingBack(player) || (usable && usable->IsMouseOver());
    return situation;
}

/// What either mouse button does while aiming.
LocString AimingMouseText(const HudButtonMap& map, const sSituation& situation)
{
    if (situation.hookTarget)
        return LocString::FromStringID(kGrappleText);
    return situation.throwTarget ? map.ButtonText(HudButtonMap::kY) : LocString();
}

LocString LeftMouseText(const HudButtonMap& map, const sSituation& situation, const Input::sControllerState& controller)
{
    if (situation.aiming)
        return AimingMouseText(map, situation);
    const bool throws = controller.HasFlag(Input::PointerFlag::ModifierA);
    return map.ButtonText(throws ? HudButtonMap::kY : HudButtonMap::kX);
}

LocString RightMouseText(const HudButtonMap& map, const sSituation& situation,
                         const Input::sControllerState& controller)
{
    if (situation.aiming)
        return AimingMouseText(map, situation);
    if (situation.tagTarget)
        return LocString::LocStringByHash(kTagText);
    if (situation.hidden || situation.busy || situation.climbingBack)
        return map.ButtonText(HudButtonMap::kB);
    if (controller.HasFlag(Input::PointerFlag::ModifierB))
        return map.ButtonText(HudButtonMap::kY);
    return situation.taggable ? LocString::LocStringByHash(kTagText) : LocString();
}

} // namespace

void HudMappedButton::Bind(const UI::Widget& parent, const char* name)
{
    if (parent.BindChild(button, name))
        button.BindChild(label, "label");
}

void HudMappedButton::Show(const LocString& text) const
{
    label.SetText(text);
    button.SetVisible(!text.IsEmpty());
}

void HudButtonMap::Bind(const UI::Form& screen)
{
    if (!screen.BindWidget(map, "buttonMap"))
        return;
    if (map.BindChild(controllerMap, "controllerMap"))
        for (std::size_t i = 0; const char* name : {"A", "B", "X", "Y"})
            buttons[i++].Bind(controllerMap, name);
    if (map.BindChild(pcMap, "pcMap"))
        for (std::size_t i = 0; const char* name : {"JumpKey", "RMB", "LMB", "ItemKey"})
            keys[i++].Bind(pcMap, name);
}

void HudButtonMap::SetLabel(cHashedString verb, cHashedString button, const LocString& text)
{
    if (verb != kSetVerb)
        return;
    if (button == kButtonA)
    {
        buttons[kA].label.SetText(text);
        keys[kJumpKey].label.SetText(text);
    }
    else if (button == kButtonB)
        buttons[kB].label.SetText(text);
    else if (button == kButtonX)
        buttons[kX].label.SetText(text);
    else if (button == kButtonY)
    {
        buttons[kY].label.SetText(text);
        keys[kItemKey].label.SetText(text);
    }
}

void HudButtonMap::Update(const Sim::cGameItem& player, const Input::sControllerState& controller)
{
    const sSituation situation = ReadSituation(player);
    keys[kLeftMouse].Show(LeftMouseText(*this, situation, controller));
    keys[kRightMouse].Show(RightMouseText(*this, situation, controller));
}

void HudButtonMap::AddShownAreas(std::vector<AABB>& areas) const
{
    Hud::AddShownArea(controllerMap, areas);
    Hud::AddShownArea(pcMap, areas);
}
