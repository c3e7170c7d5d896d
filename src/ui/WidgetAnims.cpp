#include "animation/Animation.h"
#include "animation/AnimationManager.h"
#include "rendering/animation/AnimUIRenderer.h"
#include "ui/AnimContainer.h"
#include "ui/WidgetDrawing.h"

namespace UI
{

void MakeAnimDraw(const AnimContainer& look, AnimDraw& draw)
{
    draw.table = look.table;
    draw.box = look.box;
    draw.animation = look.canim && Animation::cAnimationManager::Exists()
                         ? Animation::cAnimationManager::Instance().FindAnimation(look.canim, "widget"_hash)
                         : nullptr;
}

void DrawAnim(const AnimDraw& draw)
{
    const Vect2 boxSize = draw.box.GetSize();
    if (!draw.animation || !(boxSize.x > 0.0f && boxSize.y > 0.0f))
        return;
    const float sx = draw.width / boxSize.x;
    const float sy = draw.height / boxSize.y;
    Matrix23 fit = draw.world.To2D();
    fit.m[0] *= sx;
    fit.m[4] *= sy;
    fit.m[2] -= sx * draw.box.min.x + draw.width * 0.5f;
    fit.m[5] -= sy * draw.box.min.y + draw.height * 0.5f;

    const auto params = Animation::sAnimParams::AtTime(draw.label, draw.time, Animation::PlayMode::Loop, fit);
    Animation::cAnimUIRenderer renderer(Animation::sItemAnimSet{.lookupKey = draw.table});
    draw.animation->Evaluate(params, renderer);
}

} // namespace UI
