#pragma once

#include "rendering/text/TextRenderer.h"
#include "ui/PartRegion.h"
#include "ui/Screen.h"
#include "ui/WidgetTextureMap.h"
#include "util/AABB.h"
#include "util/Colour.h"
#include "util/HashedString.h"
#include "util/Matrix4.h"

#include <string_view>
#include <vector>

struct AnimContainer;

namespace Animation
{
class cAnimation;
}

namespace Rendering
{
struct VirtualTexture;
}

namespace UI
{

class WidgetInstance;
struct TextStyle;

/// What widgets draw into during a screen's render: the frame, the matrix stack of the widget tree and the tint.
class WidgetDrawContext
{
public:
    /// Pushes the view and projection and sets the sprite blend; the matrix stack restarts at identity.
    void Begin(const Replay::sReplayPacket* packet, float frameTime, const Matrix4& view, const Matrix4& projection);
    /// Pops the view and projection.
    void End();

    /// The world transform of the widget being drawn.
    const Matrix4& Top() const { return matrices.back(); }
    /// Pushes the top with `local` applied first.
    void PushLocal(const Matrix4& local);
    /// Never pops the base entry.
    void Pop();
    /// The top with the instance's local matrix applied first.
    Matrix4 WorldOf(const WidgetInstance& instance) const;

    float frameTime = 0.0f; ///< Seconds.
    const GlyphSource* buttonGlyphSource = nullptr;
    const GlyphSource* labelGlyphSource = nullptr;
    const Replay::sReplayPacket* packet = nullptr;
    Colour32 tint{255, 255, 255, 255};

private:
    std::vector<Matrix4> matrices{Matrix4{}};
};

/// A textured quad centred on its transform; (uMin, vMin) is the top-left corner.
struct SpriteDraw
{
    const Rendering::VirtualTexture* texture = nullptr; ///< Null draws nothing.
    Colour32 colour{255, 255, 255, 255};
    float uMin = 0.0f;
    float vMin = 0.0f;
    float uMax = 1.0f;
    float vMax = 1.0f;
    Matrix4 world;
    float width = 0.0f;
    float height = 0.0f;
};

/// A frame of a widget's look.
struct AnimDraw
{
    cHashedString label; ///< The frame range to play; none or unknown plays the whole animation.
    cHashedString table;
    const Animation::cAnimation* animation = nullptr; ///< Null draws nothing.
    AABB box;
    Matrix4 world;
    float width = 0.0f;
    float height = 0.0f;
    float time = 0.0f; ///< Seconds since the label started.
};

/// A text in a box centred on its transform, in screen units.
struct TextParams
{
    TextLayoutParams layout; ///< Alignment, colour, wrap, font, size, spacing, page and glyph source.
    Matrix4 transform;
    Vect2 box;
    float leftInset = 0.0f;
    float rightInset = 0.0f;
};

/// Alpha blending without the alpha test, which every UI primitive draws with.
void UseSpriteBlend();
/// Each channel floored from the product of the two.
Colour32 TintColour(const WidgetDrawContext& context, Colour32 colour);
/// Joins the pending batch when the texture and blend are the ones in force.
void DrawSprite(const SpriteDraw& sprite);
/// A texture map's entry over the whole of the instance, in the entry's colour under the tint.
void DrawEntrySprite(const WidgetDrawContext& context, const WidgetInstance& instance,
                     const WidgetTextureMap::sEntry& entry);
/// The look's "widget" animation, box and table, ready to draw.
void MakeAnimDraw(const AnimContainer& look, AnimDraw& draw);
/// Fits the animation's box to the widget's size, centred on it.
void DrawAnim(const AnimDraw& draw);
void DrawText(std::wstring_view text, const TextParams& params);
/// The size the text takes in its box, in screen units.
Vect2 MeasureTextExtent(std::wstring_view text, const TextParams& params);
/// The local matrix and size of a named part of the instance; the whole widget when the part is not listed.
void GetPartTransform(const WidgetInstance& instance, const PartRegionList& regions, cHashedString part,
                      Matrix4& matrix, Vect2& size);
/// Sweeps from the top centre through `angle` radians: positive anticlockwise (towards the left edge first).
void DrawRadialSprite(const SpriteDraw& sprite, float angle);

/// A text style's parameters for a text in the box of `size`.
TextParams MakeTextParams(const TextStyle& style, Vect2 size);

} // namespace UI
