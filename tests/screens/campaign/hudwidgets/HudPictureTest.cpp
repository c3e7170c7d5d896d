#include "screens/campaign/hudwidgets/HudStage.h"

#include "input/PadInputController.h"
#include "presentation/scene/VendrillsRenderer.h"
#include "resources/BitmapFontManager.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "support/Printers.h"
#include "support/gpu/ReferenceImage.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

/// Where a point of the screen (0 to 1, y up) lies in the picture.
std::pair<int, int> Pixel(Vect2 at)
{
    return {int(at.x * 1280.0f), int((1.0f - at.y) * 720.0f)};
}

/// As a player with a pad sees them, with its buttons' pictures.
TEST(HudPicture, DrawsTheGroupsWhereTheLayoutPutsThem)
{
    HudStage stage;
    BitmapFontManager::Instance().LoadFont("xinput");
    const Input::PadInputController pad;
    stage.manager.SetGlyphSources(&pad, &pad);
    HudForm& form = stage.form;
    form.portrait.Update(stage.view, stage.Player());
    form.inventory.Update(0.0f, stage.Player());
    form.score.AddScore(250, 1, 2, LocString::FromText("Sneak"));
    form.buttonMap.SetLabel("set"_hash, "abutton"_hash, LocString::FromText("Jump"));
    form.buttonMap.SetLabel("set"_hash, cHashedString{0x10F4194B}, LocString::FromText("Throw"));
    HudNotification notice;
    notice.title = LocString::FromText("New objective");
    notice.name = LocString::FromStringID("#objective_seal");
    notice.displayTime = 4.0f;
    form.panels[1].Enqueue(notice);
    form.panels[1].Update(0.0f);
    form.panels[1].Update(1.0f);
    form.controller.ShowButtons(cTagSet{"a"_hash, "lt"_hash});
    form.controller.showTimer = 2.0f;
    form.controller.Update(0.5f);
    const Picture picture = stage.Draw();
    if (const char* path = std::getenv("HUD_PICTURE"))
        picture.SavePng(path);

    const auto [pipX, pipY] = Pixel({0.12f, 0.92f});
    EXPECT_EQ(picture.Mismatch(pipX, pipY, {200, 64, 44}, 2), "") << "a lit pip";
    const auto [fifthX, fifthY] = Pixel({0.12f + 4 * 0.024f, 0.92f});
    EXPECT_EQ(picture.Mismatch(fifthX, fifthY, {0, 0, 0}, 2), "") << "no fifth pip at base health";
    EXPECT_EQ(MismatchFromReference(picture, "screens/campaign/hudwidgets", "hud"), "");
}

/// With a pad in, the screen manager hands every screen the pad as its glyph source; the item help shows the d-pad.
TEST(HudPicture, WithAPadInTheItemHelpShowsTheDpad)
{
    HudStage stage;
    BitmapFontManager::Instance().LoadFont("xinput");
    const Input::PadInputController pad;
    stage.manager.SetGlyphSources(&pad, &pad);
    stage.form.inventory.Update(0.0f, stage.Player());
    EXPECT_EQ(MismatchFromReference(stage.Draw(), "screens/campaign/hudwidgets", "hud_item_help_pad"), "");
}

/// The icon of a save, at a checkpoint, shows beside the item in hand and its key, not over them.
TEST(HudPicture, TheSavingIconStandsClearOfTheItemInHand)
{
    HudStage stage;
    stage.form.inventory.Update(0.0f, stage.Player());
    for (const char* path : {"activeItemGrp.activeItem", "activeItemGrp.activeItemTxt", "activeItemGrp.activeItemKey"})
    {
        const UI::WidgetInstance& widget = stage.Find(path);
        const Vect2 at = widget.GetAbsolutePosition();
        const Vect2 size = widget.GetSize();
        const Vect2 centre{at.x * 1280.0f, at.y * 720.0f};
        const Vect2 half{size.x * 640.0f, size.y * 360.0f};
        const AABB box{centre - half, centre + half};
        EXPECT_FALSE(box.Intersects(Rendering::kBusyIconBox)) << path;
    }
}

} // namespace
