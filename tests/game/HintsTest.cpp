#include "support/game/HintView.h"

#include <gtest/gtest.h>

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
    }
}

} // namespace
