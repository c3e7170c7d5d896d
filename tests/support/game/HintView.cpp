#include "support/game/HintView.h"

#include "fx/FXInstance.h"
#include "presentation/view/EffectPackets.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/output/RenderPackets.h"
#include "sim/physics/PhysicsComponent.h"

#include <cstdlib>

namespace
{

/// Long enough for the opening's question and for any camera to ease onto the player.
constexpr int kTicksToSkipTheOpening = 90;
constexpr int kTicksToSettle = 150;
constexpr int kBodyHeight = 30; ///< Of the player's centre above his feet.
/// Apart from the words, a picture drawn twice over the same packet may differ a little where effects are blended.
constexpr int kTolerance = 12;

bool Differs(Colour32 a, Colour32 b)
{
    return std::abs(a.r - b.r) > kTolerance || std::abs(a.g - b.g) > kTolerance || std::abs(a.b - b.b) > kTolerance;
}

} // namespace

HintView::HintView(const std::string& level) : game(TestGame::Graphics::On, level)
{
    game.ShowGlyphsOf(keyboard);
    for (int tick = 0; tick < kTicksToSkipTheOpening; ++tick)
    {
        if (tick == kTicksToSkipTheOpening / 2)
            game.PressEscape();
        game.Step();
    }
}

void HintView::StandAt(Vect2 feet, bool facingRight)
{
    Sim::cGameItem& player = *game.Simulation().GetPlayerItem();
    player.PlaceInState(feet + Vect2{0.0f, float(kBodyHeight)}, {});
    player.GetPhysics()->SetFacingRight(facingRight);
    for (int tick = 0; tick < kTicksToSettle; ++tick)
        game.Step();
}

AABB HintView::Cover(std::string_view hint)
{
    const cHashedString tag("hint_" + std::string(hint));
    const auto render = [&](bool withTheHint) {
        game.RenderWithout([&](const Replay::cRenderableObjectPacket& packet) {
            const auto* effect = packet.As<Replay::sFXReplayPacket>();
            return !withTheHint && effect && effect->instance && effect->instance->data.tags.Contains(tag);
        });
        return Picture::OfBackBuffer();
    };
    // What twinkles from one drawing to the next is not the hint's.
    picture = render(true);
    const Picture without = render(false);
    const Picture again = render(true);
    AABB cover;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (Differs(picture.At(x, y), without.At(x, y)) && !Differs(picture.At(x, y), again.At(x, y)))
                cover.Extend(Vect2{float(x), float(y)});
    return cover;
}

void HintView::Keep(const std::string& name) const
{
    if (const char* folder = std::getenv("VANTOREL_PICTURES"))
        picture.SavePng(std::string(folder) + "/" + name + ".png");
}
