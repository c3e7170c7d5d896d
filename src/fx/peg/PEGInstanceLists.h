#pragma once

#include "fx/peg/PEGEffectInstance.h"
#include "sim/output/EffectSpawnParams.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

class cValStore;

/// The live PEG effects at one moment: what the lists hold, and what a frame packet gets a copy of.
struct sPEGFrameData
{
    static constexpr std::size_t kCategoryCount = 5;
    /// Those whose overlays cover the screen, in drawing order. An item's effects show on that item alone.
    static constexpr std::array kOverlayCategories{PEGCategory::Screen, PEGCategory::Geometry, PEGCategory::Layer,
                                                   PEGCategory::UI};

    PEGInstanceSpan Of(PEGCategory category) const { return lists[static_cast<std::size_t>(category)]; }
    PEGInstanceSpan Of(PEGCategory category, std::uint32_t ownerId) const
    {
        return FindOwnerRun(Of(category), ownerId);
    }

    std::array<std::vector<PEGEffectInstance>, kCategoryCount> lists; ///< Each by owner, and then newest first.
    float proximityA = 0.0f;
    float proximityB = 0.0f;
    Vect2 proximityPosition; ///< Of the item that was measured last, however long ago.
};

/// Starts, ages and ends the PEG effects of one game.
class PEGInstanceLists
{
public:
    /// What an effect needs to know of the item that it belongs to or measures.
    struct sItem
    {
        Vect2 position;
        bool frozen = false;
        const cValStore* values = nullptr;
    };
    using ItemFinder = std::function<std::optional<sItem>(Sim::ItemId)>;

    explicit PEGInstanceLists(ItemFinder finder) : findItem(std::move(finder)) {}

    /// Nothing happens unless the definition is loaded.
    void Create(PEGCategory category, const PEGEffectRequest& request, cHashedString definitionId);
    /// Of the owner's newest effect.
    void SetParameter(PEGCategory category, const PEGEffectRequest& request, cHashedString name, const sValue& value);
    /// A request with tags stops only effects that share one.
    void Stop(PEGCategory category, const PEGEffectRequest& request, cHashedString definitionId);
    /// From every category.
    void RemoveOwner(std::int32_t ownerId);
    void Clear();

    void Update(float dt);
    void FillFramePacket(sPEGFrameData& frame) const { frame = state; }

private:
    std::vector<PEGEffectInstance>& ListOf(PEGCategory category);
    /// False when the instance has ended.
    bool UpdateInstance(PEGEffectInstance& instance, bool ownedByItem, float dt);
    std::optional<sItem> FindItemOf(const PEGEffectInstance& instance, bool ownedByItem) const;
    void MeasureProximity(const PEGEmitter& emitter, float time, const sItem& item);

    ItemFinder findItem;
    sPEGFrameData state;
};
