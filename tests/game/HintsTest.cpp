#include "support/game/HintView.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

/// A hint, and where the player is when he first needs it, before the obstacle that it explains: his position, which
/// is 30 above his feet, and his state.
struct sHintPlace
{
    const char* hint;
    Vect2 at;
    cHashedString state{};
    bool facingRight = true;
};

struct sLevelHints
{
    const char* level;
    std::vector<sHintPlace> places;
};

/// Every hint of each level, in the order that the route meets them.
const std::vector<sLevelHints> kHints = {
    {"foundry",
     {
         {"move", {420, 530}},
         {"hide", {700, 530}},
         {"climb", {2350, 530}},
         {"wire", {3120, 1270}},
         {"hook", {4960, 970}},
         {"climb_back", {5200, 530}},
         {"steam", {6800, 970}},
         {"ceiling", {7150, 970}},
         {"takedown", {7150, 970}},
         {"throw", {7310, 1110}},
         {"grapple", {9480, 970}},
     }},
    {"countinghouse",
     {
         {"lamp", {500, 500}},
         {"ladder", {1440, 500}},
         {"cable", {1520, 1012}},
         {"clerk", {3620, 720}},
     }},
};

bool Inside(const AABB& outer, const AABB& inner)
{
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

/// Read from where the player stands, as the game draws it for the keyboard: drawn, and all of it clear of the
/// picture's edges and the HUD.
TEST(Hints, EachIsOnScreenWholeWhereThePlayerFirstNeedsIt)
{
    for (const sLevelHints& level : kHints)
    {
        HintView view(level.level);
        for (const sHintPlace& place : level.places)
        {
            SCOPED_TRACE(testing::Message() << level.level << "'s hint \"" << place.hint << "\" from (" << place.at.x
                                            << ", " << place.at.y << ")");
            view.PutPlayer(place.at, place.state, place.facingRight);
            const AABB cover = view.Cover(place.hint);
            view.Keep(std::string(level.level) + "-" + place.hint);
            ASSERT_FALSE(cover.IsEmpty()) << "not drawn";
            EXPECT_TRUE(Inside(HintView::kClearOfTheHud, cover))
                << "drawn over (" << cover.min.x << ", " << cover.min.y << ") to (" << cover.max.x << ", "
                << cover.max.y << ")";
        }
    }
}

} // namespace
