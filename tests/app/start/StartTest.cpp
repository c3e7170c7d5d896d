#include "app/InstalledGame.h"
#include "util/FileSystem.h"

#include <cstdlib>
#include <string>

namespace
{

namespace fs = std::filesystem;
using GameStart = InstalledGame;

constexpr const char* kTitleShown = "Activating form 'titlescreen.dulo'";

/// Hard links where the file system allows them: the data is large, and the test only takes files away.
void CopyBuiltData(const fs::path& to)
{
    std::error_code error;
    fs::copy(BuiltDataFolder(), to, fs::copy_options::recursive | fs::copy_options::create_hard_links, error);
    if (!error)
        return;
    fs::remove_all(to);
    fs::copy(BuiltDataFolder(), to, fs::copy_options::recursive);
}

TEST_F(GameStart, ReachesTheTitleOnADisplayThatEndsWhenItsLastClientLeaves)
{
    const VirtualDisplay display({}, VirtualDisplay::Lifetime::UntilLastClientLeaves);
    Process game = Start({"-enablelog", "-nosound", "-windowed"});
    ASSERT_TRUE(Eventually([&] { return Says(game, kTitleShown) || game.HasEnded(); })) << game.Output();
    EXPECT_TRUE(Says(game, kTitleShown)) << game.Output();
    game.Terminate();
    EXPECT_EQ(game.Wait(), 0) << game.Output();
}

TEST_F(GameStart, WithNoDisplayItSaysSoInOneLineWithOrWithoutARuntimeFolder)
{
    // Left to itself, SDL would open a window that nobody sees.
    unsetenv("SDL_VIDEODRIVER");
    const char* given = std::getenv("XDG_RUNTIME_DIR");
    const std::string kept = given ? given : "";
    const fs::path runtime = files.Root() / "runtime";
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    for (const bool withRuntimeFolder : {true, false})
    {
        if (withRuntimeFolder)
            setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        Process game = Start({});
        EXPECT_EQ(game.Wait(), 1) << withRuntimeFolder;
        EXPECT_TRUE(game.Output().starts_with("There is no display: ")) << game.Output();
        EXPECT_EQ(CountSaid(game, "\n"), 1u) << game.Output();
        EXPECT_TRUE(game.Output().ends_with("\n")) << game.Output();
    }
    if (given)
        setenv("XDG_RUNTIME_DIR", kept.c_str(), 1);
}

TEST_F(GameStart, WithoutAScreenOfTheStartItEndsNamingTheFile)
{
    fs::remove(files.DataFolder());
    CopyBuiltData(files.DataFolder());
    for (const std::string layout : {"introscreen.dulo", "titlescreen.dulo"})
    {
        const fs::path path = files.DataFolder() / "ui" / layout;
        const fs::path away = path.string() + ".away";
        fs::rename(path, away);
        Process game = Start({"-nosound"});
        ASSERT_TRUE(Eventually([&] { return game.HasEnded(); })) << layout << " leaves the window black";
        EXPECT_EQ(game.Wait(), 1);
        EXPECT_EQ(game.Output(), "The game cannot show its first screen: ui/" + layout + " cannot be read.\n");
        fs::rename(away, path);
    }
}

TEST_F(GameStart, ALevelThatFailsToLoadSaysWhyWithoutTheLogAndPlaysOn)
{
    Util::SaveFile("data-pc/levels/foundry/script.lua", R"(Actions = { { Type = "spawnobjectve" } })");
    Process game = Start({"-nosound", "-level", "foundry"});
    ASSERT_TRUE(Eventually([&] { return Says(game, "levels/foundry/script.lua") || game.HasEnded(); }))
        << game.Output();
    EXPECT_TRUE(game.Output().starts_with("The level 'foundry' did not load.\n  ")) << game.Output();
    EXPECT_TRUE(Says(game, "levels/foundry/script.lua")) << game.Output();
    game.Terminate();
    EXPECT_EQ(game.Wait(), 0) << game.Output();
}

} // namespace
