#pragma once

#include "sim/output/SceneryFrameData.h"
#include "util/Random.h"

#include <cstdint>
#include <vector>

namespace Sim
{
struct sLevelLayer;
}

/// The cells of a generated layer that are in use. Each holds an index into the layer's tile set, or one of these.
class cTileWindow
{
public:
    static constexpr std::int32_t kEmpty = -1; ///< No tile fitted.
    static constexpr std::int32_t kUndecided = -2;

    void Reset(const Replay::sCellRange& newRange);
    /// Undecided outside the window.
    std::int32_t At(std::int32_t column, std::int32_t row) const;

    Replay::sCellRange range;
    std::vector<std::int32_t> cells;
};

/// Covers a layer with an endless pattern of tiles whose edges match, and makes new cells as the layer scrolls.
/// The pattern is the same in every run.
class cLayerTiler
{
public:
    explicit cLayerTiler(const Sim::sLevelLayer& layer);

    std::int32_t GetLayerId() const;
    void SetVelocity(Vect2 target, float blendSeconds);
    void Update(float dt);
    void FillPacket(Replay::sSceneryFrameData& frame) const;

private:
    struct sEntry
    {
        std::int32_t column;
        std::int32_t row;
        std::int32_t tile = cTileWindow::kUndecided;
    };

    struct sVelocityBlend
    {
        Vect2 from;
        Vect2 to;
        float time = 0.0f;
        float duration = 0.0f; ///< 0 while no blend runs.
    };

    void BlendVelocity(float dt);
    Replay::sCellRange VisibleRange() const;
    void MoveWindow(const Replay::sCellRange& range);
    sEntry StartEntry() const;
    void Enqueue(const sEntry& entry);
    std::int32_t KnownTileAt(std::int32_t column, std::int32_t row) const;
    void FindCandidates(std::int32_t column, std::int32_t row);
    std::int32_t ChooseTile(std::int32_t column, std::int32_t row);

    const Sim::sLevelLayer* layer;
    cTileWindow current;
    cTileWindow building;
    std::vector<sEntry> queue;
    std::vector<bool> wasQueued; ///< For each cell of the window being built.
    std::vector<std::int32_t> candidates;

    sVelocityBlend blend;
    Vect2 velocity;
    std::int32_t tileOffsetX = 0;
    std::int32_t tileOffsetY = 0;
    Vect2 subTileOffset; ///< Always less than a cell.
    cRandom random;
};
