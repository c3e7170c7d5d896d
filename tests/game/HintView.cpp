#include "game/HintView.h"

#include "fx/FXInstance.h"
#include "presentation/cinematics/Choreographer.h"
#include "presentation/view/EffectPackets.h"
#include "screens/campaign/hud/HudWidgets.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/output/RenderPackets.h"
#include "sim/physics/PhysicsComponent.h"
#include "ui/WidgetInstance.h"
#include "util/Units.h"

#include <cstdlib>

namespace
{

/// Long enough for any camera to ease onto the player.
constexpr int kFramesToSettle = 150;
constexpr int kFramesToStart = 5;
/// A notice is at its fullest halfway through its time, and gone before the player stands anywhere else.
constexpr float kNoticeSeconds = 1.0f;
constexpr int kFramesToOpenANotice = 30;
constexpr int kBodyHeight = 30; ///< Of the player's centre above his feet.
/// Apart from the words, a picture drawn twice over the same packet may differ a little where effects are blended.
constexpr int kTolerance = 12;

bool Differs(Colour32 a, Colour32 b)
{
    return std::abs(a.r - b.r) > kTolerance || std::abs(a.g - b.g) > kTolerance || std::abs(a.b - b.b) > kTolerance;
}

} // namespace

HintView::HintView(const std::string& level) : stage(level, TestGame::Start::ByCaller)
{
    stage.game.ShowGlyphsOf(keyboard);
    Presentation::Choreographer::Instance().Skip();
    stage.Frames(kFramesToStart);
}

void HintView::StandAt(Vect2 feet, bool facingRight, cHashedString state)
{
    Sim::cGameItem& player = *stage.Game().GetSimulation().GetPlayerItem();
    player.PlaceInState(feet + Vect2{0.0f, float(kBodyHeight)}, state);
    player.GetPhysics()->SetFacingRight(facingRight);
    stage.Frames(kFramesToSettle);
}

AABB HintView::Cover(std::string_view hint, Hud hud)
{
    const cHashedString tag("hint_" + std::string(hint));
    return Cover([&](const FX::FXInstance& effect) { return effect.data.tags.Contains(tag); }, hud);
}

AABB HintView::Cover(const Choice& isIt, Hud hud, const Choice& leftOut)
{
    AABB cover;
    for (const AABB& line : Lines(isIt, hud, leftOut))
        cover.Extend(line);
    return cover;
}

std::vector<AABB> HintView::Lines(const Choice& isIt, Hud hud, const Choice& leftOut)
{
    const std::vector<std::vector<bool>> changed = Changed(isIt, hud, leftOut);
    std::vector<AABB> lines;
    bool inLine = false;
    for (std::size_t y = 0; y < changed.size(); ++y)
    {
        AABB row;
        for (std::size_t x = 0; x < changed[y].size(); ++x)
            if (changed[y][x])
                row.Extend(Vect2{float(x), float(y)});
        if (row.IsEmpty())
            inLine = false;
        else if (inLine)
            lines.back().Extend(row);
        else
            lines.push_back(row);
        inLine = inLine || !row.IsEmpty();
    }
    return lines;
}

std::vector<std::vector<bool>> HintView::Changed(const Choice& isIt, Hud hud, const Choice& leftOut)
{
    const bool withTheHud = hud == Hud::On;
    stage.game.SetUIDraw(withTheHud
                             ? [this](float dt, const Replay::sReplayPacket* packet) { stage.host->Render(dt, packet); }
                             : std::function<void(float, const Replay::sReplayPacket*)>());
    stage.game.SetCoveredAreas(withTheHud ? [this](std::vector<AABB>& areas) { stage.Screen().CollectHudAreas(areas); }
                                          : std::function<void(std::vector<AABB>&)>());

    const auto render = [&](bool withTheEffects) {
        stage.game.RenderWithout([&](const Replay::cRenderableObjectPacket& packet) {
            const auto* effect = packet.As<Replay::sFXReplayPacket>();
            return effect && effect->instance &&
                   ((!withTheEffects && isIt(*effect->instance)) || (leftOut && leftOut(*effect->instance)));
        });
        return Picture::OfBackBuffer();
    };
    // As in the program, the frame before was drawn too: texts give way to those that it placed.
    render(true);
    // What twinkles from one drawing to the next is not the effects'.
    picture = render(true);
    const Picture without = render(false);
    const Picture again = render(true);
    std::vector<std::vector<bool>> changed(picture.height, std::vector<bool>(picture.width));
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            changed[y][x] = Differs(picture.At(x, y), without.At(x, y)) && !Differs(picture.At(x, y), again.At(x, y));
    stage.game.SetUIDraw({});
    stage.game.SetCoveredAreas({});
    return changed;
}

AABB HintView::KeyList() const
{
    UI::Widget map;
    UI::Widget keys;
    if (!stage.Screen().BindWidget(map, "buttonMap") || !map.BindChild(keys, "pcMap") || !keys.IsVisible())
        return {};
    return InPixels(*keys.GetInstance());
}

AABB HintView::ItemInHand() const
{
    AABB box;
    for (const char* part : {"activeItemGrp.activeItem", "activeItemGrp.activeItemTxt", "activeItemGrp.activeItemKey",
                             "activeItemGrp.yButton", "activeItemGrp.dpad", "helpText"})
        if (UI::Widget widget; stage.Screen().BindWidget(widget, part) && widget.IsVisible())
            box.Extend(InPixels(*widget.GetInstance()));
    return box;
}

AABB HintView::OpenNoticeOver(const AABB& cover)
{
    HudNotificationPanel& panel = stage.Screen().GetPanel(cCampaignGameScreen::kUnlockPanel);
    HudNotification notice;
    notice.title = LocString::FromText("Scroll found");
    notice.name = LocString::FromText("The founder's letter");
    notice.displayTime = kNoticeSeconds;
    panel.Enqueue(notice);
    stage.Frames(kFramesToOpenANotice);
    const Vect2 centre = (cover.min + cover.max) * 0.5f;
    ::Hud::Place(panel.group, {centre.x / kReferenceWidth, 1.0f - centre.y / kReferenceHeight});
    return InPixels(*panel.group.GetInstance());
}

AABB HintView::InPixels(const UI::WidgetInstance& widget)
{
    const Vect2 centre = widget.GetAbsolutePosition(), half = widget.GetSize() * 0.5f;
    // The layout's plane has its origin at the bottom left.
    const auto toPixels = [](Vect2 point) {
        return Vect2{point.x * kReferenceWidth, (1.0f - point.y) * kReferenceHeight};
    };
    AABB box;
    box.Extend(toPixels(centre - half));
    box.Extend(toPixels(centre + half));
    return box;
}

void HintView::Keep(const std::string& name) const
{
    if (const char* folder = std::getenv("VANTOREL_PICTURES"))
        picture.SavePng(std::string(folder) + "/" + name + ".png");
}
