#pragma once

#include "sim/core/GameItemComponent.h"
#include "sim/core/ItemId.h"
#include "sim/output/EffectSpawnParams.h"

#include <optional>

namespace Sim
{

struct sUsableAttributes;

/// Connects a character with the lever, door, block or hiding spot that it could use. On a user it picks that
/// current usable; on a usable it knows the user and shows a highlight. The state graphs decide what using does.
class UsableComponent : public cGameItemComponent
{
public:
    using cGameItemComponent::cGameItemComponent;

    const char* GetTypeName() const override { return "interaction"; }
    void PostUpdate() override;
    bool QueryBool(cHashedString key, cHashedString tag, bool& out) const override;
    bool GetValue(cHashedString key, sValue& out) const override;
    bool SetValue(cHashedString key, const sValue& value) override;
    void SaveState(QuickSave::sItemSnapshot& record) const override;
    void RestoreState(const QuickSave::sItemSnapshot& record) override;

    // On a user.
    cGameItem* GetUsableItem() const;
    void SetCurrentUsable(cGameItem* usable);
    /// With the pointer's place in the world, if there is a pointer.
    void UpdateMouseOver(std::optional<Vect2> pointer);
    void Use();
    bool IsInUse() const { return inUse; }
    bool IsMouseOver() const { return mouseOver; }

    // On a usable.
    cGameItem* GetUserItem() const;
    bool IsBeingUsed() const { return beingUsed; }
    /// The inventory item that unlocks this one; empty for none.
    cHashedString GetUnlock() const { return unlock; }

private:
    const sUsableAttributes& Attributes() const;
    bool IsUnlocked() const;

    void UpdateUser();
    void TrackUse(cGameItem& usable);
    void Select(cGameItem& usable);
    void Deselect(cGameItem& usable);
    void RestoreHighlight(cGameItem& usable);
    void FaceEachOther(cGameItem& usable) const;
    void StartIncrementMove(cGameItem& block) const;

    void StartEffects(const sUsableAttributes& userAttributes, bool pointerOver);
    void StopEffects();

    ItemId currentUsable = kNoItem;
    bool mouseOver = false;
    bool inUse = false;

    ItemId user = kNoItem;
    bool beingUsed = false;
    bool highlighted = false; ///< Events depend on this, never on whether the presentation could show the effect.
    EffectId effect = kNoEffect;
    cHashedString pegEffect;
    cHashedString unlock;
};

} // namespace Sim
