#include "game/HintView.h"

#include "input/PadInputController.h"
#include "rendering/text/TextEscapes.h"
#include "resources/BitmapFontManager.h"
#include "support/Folders.h"
#include "util/LocString.h"
#include "util/Units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace
{

/// A hint, and where the player stands when he first needs it: on the floor, before the obstacle that it explains.
struct sHintPlace
{
    const char* hint;
    Vect2 standAt;
    bool facingRight = true;
};

struct sLevelHints
{
    const char* level;
    std::vector<sHintPlace> places;
    /// Where a player who has passed a hint sees it go by the HUD's list of keys.
    std::optional<sHintPlace> overTheKeys;
};

/// Every hint of each level, in the order that the route meets them.
const std::vector<sLevelHints> kHints = {
    {"foundry",
     {
         {"move", {420, 500}},
         {"hide", {700, 500}},
         {"climb", {2350, 500}},
         {"wire", {3120, 1240}},
         {"hook", {4960, 940}},
         {"climb_back", {5200, 500}},
         {"steam", {6800, 940}},
         {"ceiling", {7150, 940}},
         {"takedown", {7150, 940}},
         {"throw", {7310, 1080}},
         {"hoist", {9280, 940}},
         {"grapple", {10340, 940}},
     },
     sHintPlace{"climb_back", {5800, 940}}},
    {"countinghouse",
     {
         {"lamp", {500, 500}},
         {"ladder", {1440, 500}},
         {"cable", {1520, 1012}},
         {"clerk", {3620, 720}},
     },
     std::nullopt},
};

constexpr float kHintSize = 22.0f; ///< As the effect writes them.

bool Inside(const AABB& outer, const AABB& inner)
{
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

bool Overlaps(const AABB& a, const AABB& b)
{
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The escapes of the text that the device's glyph font shows as nothing, or as a blank.
std::string BlankGlyphs(const std::wstring& text, const Input::ControllerInterface& device)
{
    const BitmapFont* font = BitmapFontManager::Instance().FindFontForSize(device.GetGlyphFont(), kHintSize,
                                                                           {kReferenceWidth, kReferenceHeight});
    const auto blank = [&](wchar_t glyph) { return glyph == L' ' || !font || !font->FindGlyph(glyph); };
    std::string blanks;
    for (std::size_t at = text.find(L'|'); at != std::wstring::npos; at = text.find(L'|', at + 1))
    {
        std::wstring glyphs;
        const std::size_t length = ReadEscape(std::wstring_view(text).substr(at), &device, glyphs);
        if (length > 0 && (glyphs.empty() || std::ranges::any_of(glyphs, blank)))
            blanks += LocString::FromWide(text.substr(at, length)).ToUtf8() + " ";
    }
    return blanks;
}

/// The names of the hints: the texts "hint_NAME" of the string table's source.
std::vector<std::string> HintNames()
{
    std::ifstream file(ContentFolder() + "/localization/english.strings.lua");
    const std::regex key(R"(^\s*hint_(\w+)\s*=)");
    std::vector<std::string> names;
    std::smatch match;
    for (std::string line; std::getline(file, line);)
        if (std::regex_search(line, match, key))
            names.push_back(match[1]);
    return names;
}

void ExpectEveryHintsButtonsShownOnBothDevices()
{
    const Input::KeyboardInputController keyboard;
    const Input::PadInputController pad;
    const std::vector<std::string> names = HintNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names)
    {
        const std::wstring text = LocString::LocStringByHash(cHashedString("hint_" + name)).c_str();
        EXPECT_EQ(BlankGlyphs(text, keyboard), "") << "hint \"" << name << "\" on the keyboard";
        EXPECT_EQ(BlankGlyphs(text, pad), "") << "hint \"" << name << "\" on a pad";
        EXPECT_EQ(text.find(L"mouse"), std::wstring::npos) << "hint \"" << name << "\" tells a pad of the mouse";
    }
}

/// Read from where the player stands, as the game draws it for the keyboard: drawn, and all of it clear of the
/// picture's edges and the HUD. Its buttons show on both devices, and a hint that goes by the HUD's keys gives way
/// to them.
TEST(Hints, EachIsOnScreenWholeWhereThePlayerFirstNeedsIt)
{
    for (const sLevelHints& level : kHints)
    {
        HintView view(level.level);
        if (&level == &kHints.front())
            ExpectEveryHintsButtonsShownOnBothDevices();
        for (const sHintPlace& place : level.places)
        {
            SCOPED_TRACE(testing::Message() << level.level << "'s hint \"" << place.hint << "\" from ("
                                            << place.standAt.x << ", " << place.standAt.y << ")");
            view.StandAt(place.standAt, place.facingRight);
            const AABB cover = view.Cover(place.hint);
            view.Keep(std::string(level.level) + "-" + place.hint);
            ASSERT_FALSE(cover.IsEmpty()) << "not drawn";
            EXPECT_TRUE(Inside(HintView::kClearOfTheHud, cover))
                << "drawn over (" << cover.min.x << ", " << cover.min.y << ") to (" << cover.max.x << ", "
                << cover.max.y << ")";
        }

        // The first hint, under a notice that opens over it.
        const sHintPlace& first = level.places.front();
        view.StandAt(first.standAt, first.facingRight);
        const AABB alone = view.Cover(first.hint);
        ASSERT_FALSE(alone.IsEmpty()) << "\"" << first.hint << "\" is not drawn";
        const AABB notice = view.OpenNoticeOver(alone);
        EXPECT_FALSE(Overlaps(view.Cover(first.hint, HintView::Hud::On), notice)) << "drawn under a notice";
        view.Keep(std::string(level.level) + "-" + first.hint + "-under-a-notice");

        if (!level.overTheKeys)
            continue;
        const sHintPlace& passing = *level.overTheKeys;
        SCOPED_TRACE(testing::Message() << level.level << "'s hint \"" << passing.hint << "\" going by the keys");
        view.StandAt(passing.standAt, passing.facingRight);
        const AABB keys = view.KeyList();
        ASSERT_FALSE(keys.IsEmpty()) << "the keys are not shown";
        EXPECT_TRUE(Overlaps(view.Cover(passing.hint), keys)) << "the hint does not go by the keys from there";
        const AABB cover = view.Cover(passing.hint, HintView::Hud::On);
        view.Keep(std::string(level.level) + "-" + passing.hint + "-by-the-keys");
        EXPECT_FALSE(Overlaps(cover, keys)) << "drawn across the keys";
    }
}

} // namespace
