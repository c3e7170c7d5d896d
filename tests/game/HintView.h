#pragma once

#include "input/KeyboardInputController.h"
#include "screens/campaign/base/PlayStage.h"
#include "support/gpu/Picture.h"
#include "util/AABB.h"
#include "util/HashedString.h"
#include "util/Vect2.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace FX
{
class FXInstance;
}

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

    /// The player put there, on his feet and facing that way, or in the state of his state graph so named, and the
    /// camera given time to come to him.
    void StandAt(Vect2 feet, bool facingRight = true, cHashedString state = {});
    /// The pixels, counted from the picture's top left, that the words of the hint "hint_NAME" change; empty when it
    /// is not drawn.
    AABB Cover(std::string_view hint, Hud hud = Hud::Off);
    using Choice = std::function<bool(const FX::FXInstance&)>;
    /// The pixels that the effects that `isIt` chooses change, with those that `leftOut` chooses never drawn; empty
    /// when none is drawn.
    AABB Cover(const Choice& isIt, Hud hud = Hud::Off, const Choice& leftOut = {});
    /// The same pixels in runs of rows with none between them, from the top: a box for each line of text that stands
    /// apart from the others.
    std::vector<AABB> Lines(const Choice& isIt, Hud hud = Hud::Off, const Choice& leftOut = {});
    /// Where the HUD's list of keys stands, in the same pixels.
    AABB KeyList() const;
    /// Where the HUD shows the item in hand: its picture, its name, its button or key, and the help under it.
    AABB ItemInHand() const;
    /// A scroll's notice opened, and moved to stand over the middle of the pixels; where it stands then. It has gone
    /// by the next `StandAt`.
    AABB OpenNoticeOver(const AABB& cover);
    /// The picture of the last `Cover`, left in the folder VANTOREL_PICTURES as NAME.png if that is set.
    void Keep(const std::string& name) const;

    PlayStage& Stage() { return stage; }

private:
    static AABB InPixels(const UI::WidgetInstance& widget);
    /// The pixels, row by row, that the effects that `isIt` chooses change.
    std::vector<std::vector<bool>> Changed(const Choice& isIt, Hud hud, const Choice& leftOut);

    Input::KeyboardInputController keyboard;
    PlayStage stage;
    Picture picture; ///< As the last `Cover` drew it, with the hint.
};
