#pragma once

#include "sim/combat/AimState.h"
#include "sim/core/Fwd.h"
#include "sim/output/EffectSpawnParams.h"

#include <map>
#include <vector>

namespace Sim
{

struct sBodySpot;
struct sProjectileEntry;
struct sTargetingAttributes;

/// The effects that show a character's aim, what it could tag and what it has tagged. Nothing here changes the game.
class cTargetingDisplay
{
public:
    explicit cTargetingDisplay(const TargetingComponent& component) : targeting(component) {}

    // The aim (AimEffects.cpp).
    /// The arc, its end, and who would notice the impact.
    void UpdateAimEffects(const sAimState& state, const sProjectileEntry& entry);
    void StopAimEffects();
    void ShowAreaTargets(const sProjectileEntry& entry, Vect2 centre, float radius);
    void ShowTargetedItem(cGameItem& item) const;
    void HideTargetedItem(cGameItem& item) const;
    /// Moves the state's mark to its new swing point.
    void ShowTargetedSwingPoint(sAimState& state) const;
    void UpdateAlwaysAimingEffect(const sAimState& state) const;

    // Marks and tags (TagMarks.cpp).
    void RefreshTaggableItemMarks(const sProjectileEntry& entry);
    void ShowTaggableItemMark(const cGameItem& item);
    void ShowTaggableSwingPointMarks(float reach);
    /// All marks but those of the tags.
    void RemoveMarks();
    void ShowTag(const sProjectileFlight& flight, const sProjectileEntry& entry);
    void RemoveTagEffect(std::uint32_t serial);

private:
    struct sItemMark
    {
        EffectId effect = kNoEffect;
        bool pointedAt = false;
    };

    struct sAreaMark
    {
        EffectId effect = kNoEffect;
        cHashedString peg;
    };

    /// On the effects of whatever the mouse pointer has picked.
    static constexpr cHashedString kPointedAtTag = "mouseover"_hash;

    const sTargetingAttributes& Attributes() const;
    SimExternalInterface& Presentation() const;
    EffectId SpawnAt(const cResourceHandle& effect, const Matrix23& place, const cTagSet& tags = {}) const;
    EffectId SpawnOn(const cResourceHandle& effect, const cGameItem& item, const sBodySpot& spot,
                     const cTagSet& tags = {}) const;
    /// Starts an effect of the thrower's unless it runs, and moves it.
    void Place(EffectId& id, const cResourceHandle& effect, const Matrix23& place) const;
    void Stop(EffectId& id) const;
    static Matrix23 StandOn(Vect2 point, Vect2 normal);

    void UpdateArc(const sAimState& state, const sProjectileEntry& entry);
    void UpdateAreaTargets(const sProjectileEntry& entry, Vect2 centre, float radius);
    /// Keeps the marks of the listed items only.
    void RemoveAreaMarks(const std::vector<const cGameItem*>& kept = {});
    void ShowTaggableItemMarks(const sProjectileEntry& entry);
    bool CanBeTagged(const cGameItem* item, const sProjectileEntry& entry) const;

    const TargetingComponent& targeting;
    EffectId arcEffect = kNoEffect;
    EffectId endEffect = kNoEffect;
    EffectId ringEffect = kNoEffect;
    std::map<ItemId, sAreaMark> areaMarks;
    std::map<ItemId, sItemMark> itemMarks;
    std::map<AcrobaticNodeId, EffectId> swingPointMarks;
    std::map<std::uint32_t, EffectId> tagEffects; ///< By the flight's serial.

    std::vector<Vect2> arcPoints;
    std::vector<const cGameItem*> listeners;
};

} // namespace Sim
