#pragma once

#include "util/AABB.h"
#include "util/Matrix4.h"

#include <boost/container/small_vector.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace Input
{
class ControllerInterface;
}

namespace FX
{

class FXInstance;
class FXSpriteBatch;
class FXTransformerNode;

/// Which of an effect's two trees to draw.
enum class TreeLayer : std::int32_t
{
    First = 0,
    Second = 1,
    Both = 3,
};

/// A text that one instance has drawn in this frame, in the world.
struct sPlacedText
{
    std::uint32_t instanceId = 0;
    AABB box;
};

/// Passed down the trees of one instance while it is drawn.
struct FXRenderContext
{
    FXRenderContext(FXSpriteBatch& batch, const FXInstance& instance) : batch(batch), instance(instance) {}

    /// From the node being drawn to the world.
    Matrix4 GetNodeTransform(float time) const;
    Vect3 GetNodePosition(float time) const { return GetNodeTransform(time).GetTranslation(); }
    /// Through the transformers alone, without the instance's own transform.
    Vect2 TransformPoint(Vect2 point, float time) const;

    FXSpriteBatch& batch;
    const FXInstance& instance;
    TreeLayer layer = TreeLayer::Both;
    AABB bounds;                ///< Grows round what is drawn.
    bool collectBounds = false; ///< Whether animations and particles, whose bounds are costly, take part in that.
    const Input::ControllerInterface* glyphSource = nullptr; ///< Gives texts the pictures of buttons.
    bool logMissingAnimations = false;
    /// When given, a text rises a line at a time until it is clear of those of other instances, and joins them.
    std::vector<sPlacedText>* placedTexts = nullptr;
    /// For a text that follows no item, such as a hint: the texts over items of this frame so far and of the frame
    /// before. It gives way to them, and is not drawn where it would cover one.
    std::array<const std::vector<sPlacedText>*, 2> textsOverItems{};
    /// Where the screens draw over the world, on the reference screen with its origin at the bottom left: a text that
    /// would reach into one of them gives way and is not drawn. None when null.
    const std::vector<AABB>* coveredAreas = nullptr;
    boost::container::small_vector<const FXTransformerNode*, 8> transformers; ///< Outermost first.

private:
    Matrix4 ComposeTransformers(float time) const;
};

} // namespace FX
