#pragma once

#include "sim/movement/PointerButtons.h"
#include "sim/stategraph/CharacterControlValues.h"

namespace Sim
{

struct sPlayerControllerAttributes;
struct sStickZones;

/// The player's controls. Reads pad, keys and pointer from the item's controller record, then does what needs no
/// state graph: steering in the air, aiming and throwing, choosing a victim, panning the far sight.
class TovakCharacterControlValues : public cCharacterControlValues
{
public:
    using cCharacterControlValues::cCharacterControlValues;

    const char* GetControlName(Control control) const override;

private:
    const Input::sControllerState& Record() const;
    const sPlayerControllerAttributes& Attributes() const;

    void ReadInput() override;
    sPointerRequest ReadPointer();
    void DirectClick(const sPointerRequest& request, sStickValue& leftStick);
    void ReadSticks(sStickValue left, sStickValue right);
    void SetZones(const sStickZones& zones, Control forward, Control back, Control up, Control down);

    void AfterUpdate(float dt) override;
    void FallFast(cPhysicsComponent& physics) const;
    void SteerInAir(cPhysicsComponent& physics) const;
    void AimAndThrow(TargetingComponent& targeting) const;
    void CycleKillTarget(StealthComponent& stealth) const;
    void UpdateFarsight(FogOfWarComponent& fog);
    Vect2 ReadFarsightInput() const;
    void PanTowards(Vect2 target);

    cPointerButtons pointerButtons;
    Vect2 farsightPan;
};

} // namespace Sim
