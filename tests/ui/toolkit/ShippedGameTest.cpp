#include "support/Folders.h"
#include "support/Process.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace
{

namespace fs = std::filesystem;

TEST(ShippedGame, StartsItsScreenManagerAndShowsTheOverlayWhenTheFoundryStarts)
{
    const TestFiles files;
    fs::remove_all(files.DataFolder());
    fs::create_directory_symlink(BuiltDataFolder(), files.DataFolder());
    fs::create_directory(files.Root() / "bin");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);

    Process game({ProgramFolder() + "/vantorel", "-enablelog", "-windowed", "-nosound", "-level", "foundry"},
                 files.Root() / "bin");
    const auto says = [&](const char* text) { return game.Output().find(text) != std::string::npos; };
    ASSERT_TRUE(Eventually([&] { return says("Activating form 'gamescreenoverlay.dulo'"); })) << game.Output();
    EXPECT_TRUE(says("######## Screen Manager initialized! ###########\n"));
    EXPECT_FALSE(says("definition not found"));
    game.Terminate();
    EXPECT_EQ(game.Wait(), 0) << game.Output();
}

} // namespace
