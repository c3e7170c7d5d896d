#include "contentbuild/core/ContentBuilder.h"
#include "contentbuild/level/LevelCompiler.h"
#include "game/GameOnDisplay.h"
#include "util/FileSystem.h"

namespace
{

constexpr const char* kNoDevice = "Audio error! (1) No sound device could be opened.";
constexpr std::string_view kLoadingScreenLeft = "Total Loading Screen Time: ";

/// The real program under its keyboard.
class Keyboard : public GameOnDisplay
{
protected:
    /// The loading screen has gone twice: once for the level's start, once for its end.
    bool HasLeftTheLevel() const
    {
        const std::string log = Log();
        const std::size_t first = log.find(kLoadingScreenLeft);
        return first != std::string::npos && log.find(kLoadingScreenLeft, first + 1) != std::string::npos;
    }
};

TEST_F(Keyboard, TheFoundryShowsAndMovesWithoutAnError)
{
    Process game = Start("ALSOFT_DRIVERS=null", "-level foundry");
    ASSERT_TRUE(Eventually([&] { return ShowsAPicture(); })) << Log();
    const std::vector<std::string> opening = SampleScreen();
    const auto isElsewhere = [&] {
        const std::vector<std::string> now = SampleScreen();
        std::size_t changed = 0;
        for (std::size_t i = 0; i < now.size(); ++i)
            changed += now[i] != opening[i];
        return changed > now.size() / 2 && ShowsAPicture();
    };
    EXPECT_TRUE(HoldUntil("Escape", isElsewhere));

    game.Terminate();
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_EQ(Errors(), std::vector<std::string>());
    EXPECT_EQ(Missing(), std::vector<std::string>());
}

TEST_F(Keyboard, WalkingIntoTheExitEndsTheLevelWithOrWithoutSound)
{
    Util::SaveFile("content/levels/porch.level.lua", R"(
        solid{ rect = { 0, 0, 1280, 200 } }  item{ type = "exit", at = { 500, 200 } }
        checkpoint{ initial = true, Name = "start", SpawnLocation = { 380, 230 } })");
    const ContentBuild::sCompiler compilers[] = {{".level.lua", ContentBuild::CompileLevel}};
    ASSERT_TRUE(
        ContentBuild::BuildContent({files.Root() / "content", files.Root() / "data-pc"}, compilers).errors.empty());

    for (const bool hasNoDevice : {true, false})
    {
        Process game = hasNoDevice ? Start("ALSOFT_DRIVERS=none", "-level porch") : Start("", "-level porch -nosound");
        ASSERT_TRUE(HoldUntil("d", [&] { return HasLeftTheLevel(); })) << Log();
        game.Terminate();
        EXPECT_EQ(game.Wait(), 0) << Log();
        const std::vector<std::string> errors = Errors();
        ASSERT_EQ(errors.size(), hasNoDevice ? 1u : 0u) << Log();
        EXPECT_TRUE(errors.empty() || errors[0].ends_with(kNoDevice)) << errors[0];
    }
}

} // namespace
