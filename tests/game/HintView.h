#pragma once

#include "input/KeyboardInputController.h"
#include "screens/campaign/base/PlayStage.h"
#include "support/gpu/Picture.h"
#include "util/AABB.h"
#include "util/Vect2.h"

#include <string>
#include <string_view>

/// A level's hints, written in the air, as a player at the keyboard sees them from where he stands: drawn by the
/// game's renderer at the program's size of picture, with the keyboard's keys in place of the escapes, under the
/// level's campaign screen.
class HintView
{
public:
    /// Where on the picture a hint may stand and be read whole: clear of its edges and of the HUD's rows at its top
    /// and its bottom.
    static constexpr AABB kClearOfTheHud{{24.0f, 100.0f}, {1256.0f, 540.0f}};

    /// Whether the HUD is drawn over the world, and the texts in the air give way to it, as in the program.
    enum class Hud
    {
        Off,
        On,
    };

    /// The level loaded, as a campaign plays it, and its opening skipped.
    explicit HintView(const std::string& level);

    /// The player put there, on his feet and facing that way, and the camera given time to come to him.
    void StandAt(Vect2 feet, bool facingRight = true);
    /// The pixels, counted from the picture's top left, that the words of the hint "hint_NAME" change; empty when it
    /// is not drawn.
    AABB Cover(std::string_view hint, Hud hud = Hud::Off);
    /// Where the HUD's list of keys stands, in the same pixels.
    AABB KeyList() const;
    /// A scroll's notice opened, and moved to stand over the middle of the pixels; where it stands then. It has gone
    /// by the next `StandAt`.
    AABB OpenNoticeOver(const AABB& cover);
    /// The picture of the last `Cover`, left in the folder VANTOREL_PICTURES as NAME.png if that is set.
    void Keep(const std::string& name) const;

private:
    static AABB InPixels(const UI::WidgetInstance& widget);

    Input::KeyboardInputController keyboard;
    PlayStage stage;
    Picture picture; ///< As the last `Cover` drew it, with the hint.
};
