#include "rendering/text/BitmapFontRenderer.h"

#include "input/ControllerInterface.h"
#include "rendering/device/Batches.h"
#include "rendering/device/Display.h"
#include "rendering/device/Matrices.h"
#include "rendering/device/RenderState.h"
#include "rendering/text/PlainText.h"
#include "rendering/text/TextLayout.h"
#include "resources/BitmapFontManager.h"
#include "util/Units.h"

#include <cmath>

namespace
{

using FGraphics::MatrixStack;

Vect2 Floor(Vect2 position)
{
    return {std::floor(position.x), std::floor(position.y)};
}

const BitmapFont* FindFont(cHashedString id)
{
    return BitmapFontManager::Exists() ? BitmapFontManager::Instance().GetById(id) : nullptr;
}

const BitmapFont* FindFont(cHashedString id, const TextLayoutParams& params)
{
    if (!BitmapFontManager::Exists())
        return nullptr;
    return BitmapFontManager::Instance().FindFontForSize(id, params.size * params.selectionScale,
                                                         FGraphics::GetViewportSize());
}

const BitmapFont* FindGlyphFont(const TextLayoutParams& params)
{
    return params.glyphSource ? FindFont(params.glyphSource->GetGlyphFont(), params) : nullptr;
}

} // namespace

void BitmapFontRenderer::Begin(bool pushMatrices)
{
    FGraphics::FlushBatch();
    if (!pushMatrices)
        return;

    constexpr Vect2 kHalf{kReferenceWidth / 2.0f, kReferenceHeight / 2.0f};
    PushMatrix(MatrixStack::Projection, Matrix4().SetOrtho(-kHalf.x, kHalf.x, -kHalf.y, kHalf.y, 1.0f, 0.0f));
    PushMatrix(MatrixStack::View, Matrix4().SetTranslation({-kHalf.x, -kHalf.y, 0.0f}));
    PushMatrix(MatrixStack::World);
}

void BitmapFontRenderer::End(bool popMatrices)
{
    if (popMatrices)
        for (const MatrixStack stack : {MatrixStack::World, MatrixStack::View, MatrixStack::Projection})
            PopMatrix(stack);
    SetBlendMode(FGraphics::BlendMode::Alpha);
}

void BitmapFontRenderer::DrawText(const TextLayoutParams& params, Vect2 position, std::wstring_view text)
{
    const BitmapFont* font = FindFont(params.font, params);
    if (!font)
        return;

    const BitmapFont* glyphFont = FindGlyphFont(params);
    quads.Begin(*font, glyphFont);
    TextLayout(params, *font, glyphFont, text).LayoutParagraph(Floor(position), quads);
    quads.End();
}

Vect2 BitmapFontRenderer::MeasureText(const TextLayoutParams& params, std::wstring_view text)
{
    const BitmapFont* font = FindFont(params.font, params);
    if (!font)
        return {};

    const AABB box = TextLayout(params, *font, FindGlyphFont(params), text).MeasureParagraph({});
    return box.IsEmpty() ? Vect2{} : box.GetSize();
}

int BitmapFontRenderer::DrawString(cHashedString fontId, cHashedString glyphFontId, Vect2 position,
                                   std::string_view text, Colour32 textColour, Colour32 boxColour, bool keepOnScreen)
{
    const BitmapFont* font = FindFont(fontId);
    if (!font || text.empty())
        return 0;

    const Vect2 size = PlainText::MeasureString(*font, text);
    position = keepOnScreen ? PlainText::KeepOnScreen(Floor(position), size) : Floor(position);
    quads.Begin(*font, FindFont(glyphFontId));
    PlainText::DrawBackground(*font, position, size, boxColour, quads);
    PlainText::DrawGlyphs(*font, position, text, textColour, quads);
    return quads.End();
}
