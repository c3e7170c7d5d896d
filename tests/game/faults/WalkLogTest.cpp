#include "game/faults/ProfileGame.h"

#include <algorithm>

namespace
{

/// Error lines that the game gives on purpose on this walk, each for a behaviour of its own.
const std::vector<std::string_view> kAllowedErrors = {};

std::vector<std::string> WithoutAllowed(std::vector<std::string> lines)
{
    std::erase_if(lines, [](const std::string& line) {
        return std::ranges::any_of(kAllowedErrors,
                                   [&](std::string_view allowed) { return line.find(allowed) != std::string::npos; });
    });
    return lines;
}

using WalkLog = ProfileGame;

// A first start on a fresh machine: settings changed, a campaign begun, its first level played, and again with sound
// off, where no sound that is not played is a fault.
TEST_F(WalkLog, FromTheTitleToTheFoundryAndTheSettingsHasNoErrorAndNothingMissing)
{
    for (int start = 0; start < 2; ++start)
    {
        SCOPED_TRACE(start == 0 ? "first start" : "second start, -nosound");
        Process game = StartGame(start == 0 ? "" : "-nosound");
        ASSERT_TRUE(ReachTitle() && ReachMainMenu() && ReachSettings()) << Log();
        AcceptMusicChange(-1);
        ASSERT_TRUE(CloseSettings()) << Log();
        ASSERT_TRUE(ReachLevelSelect() && ReachShop() && ReachLoadout() && ReachLevel()) << Log();
        ASSERT_TRUE(PressUntil("Escape", [&] {
            return HasLogged(Activating("PauseDialog")) || HasLogged(Activating("SkipMovieDialog"));
        })) << Log();
        game.Terminate();
        EXPECT_EQ(game.Wait(), 0) << Log();
        EXPECT_EQ(WithoutAllowed(Errors()), std::vector<std::string>());
        EXPECT_EQ(Missing(), std::vector<std::string>());
    }
}

} // namespace
