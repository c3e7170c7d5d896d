#include "contentbuild/core/ContentBuilder.h"
#include "contentbuild/level/LevelCompiler.h"
#include "support/Folders.h"
#include "support/Process.h"
#include "support/TestFiles.h"
#include "support/game/TestGame.h"
#include "util/FileSystem.h"
#include "util/StringUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace
{

namespace fs = std::filesystem;

constexpr const char* kNoDevice = "Audio error! (1) No sound device could be opened.";
constexpr std::string_view kLoadingScreenLeft = "Total Loading Screen Time: ";

std::string ReadHostFile(const fs::path& path)
{
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

struct sInstallation
{
    fs::path program;
    fs::path data;
};

/// The installation that VANTOREL_INSTALLED names (such as dist/), or else the build's own program and data.
sInstallation FindInstallation()
{
    if (const char* installed = std::getenv("VANTOREL_INSTALLED"))
        return {fs::path(installed) / "bin/vantorel", fs::path(installed) / "data"};
    return {ProgramFolder() + "/vantorel", BuiltDataFolder()};
}

/// The real program and its data on a display of its own, played with real key presses.
class Keyboard : public testing::Test
{
protected:
    Keyboard()
    {
        fs::remove_all(files.DataFolder());
        fs::create_directory_symlink(installation.data, files.DataFolder());
        fs::create_directory(files.Root() / "bin");
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    }

    Process Start(const std::string& environment, const std::string& options) const
    {
        return Process({"sh", "-c", environment + " exec \"$0\" -windowed -enablelog " + options + " 2>../errors",
                        installation.program.string()},
                       files.Root() / "bin");
    }

    /// Again and again, since a press that comes before the window has the focus is lost.
    static bool HoldUntil(const char* key, const std::function<bool()>& done)
    {
        return Eventually([&] {
            Process({"xdotool", "search", "--name", "^Vantorel$", "windowfocus"}).Wait();
            Process({"xdotool", "keydown", key, "sleep", "0.5", "keyup", key}).Wait();
            return done();
        });
    }

    bool HasLogged(std::string_view text) const { return Log().find(text) != std::string::npos; }
    /// The loading screen has gone twice: once for the level's start, once for its end.
    bool HasLeftTheLevel() const
    {
        const std::string log = Log();
        const std::size_t first = log.find(kLoadingScreenLeft);
        return first != std::string::npos && log.find(kLoadingScreenLeft, first + 1) != std::string::npos;
    }
    std::string Log() const { return ReadHostFile(files.Root() / "log/aggregate.log"); }

    /// The game's own lines on stderr, where the drivers write too.
    std::vector<std::string> Errors() const
    {
        std::vector<std::string> errors;
        const std::string text = ReadHostFile(files.Root() / "errors");
        for (const std::string_view line : Util::Split(text, "\r\n"))
            if (!line.empty() && HasLogged(line) && !IsProgressReport(line))
                errors.emplace_back(line);
        return errors;
    }

    std::vector<std::string> Missing() const
    {
        std::vector<std::string> missing;
        const std::string log = Log();
        for (const std::string_view line : Util::Split(log, "\r\n"))
            if (ReportsSomethingMissing(line))
                missing.emplace_back(line);
        return missing;
    }

    /// One pixel in every hundred or so, from the lower nine tenths of the screen's file, which are past its header.
    std::vector<std::string> SampleScreen() const
    {
        const std::string screen = ReadHostFile(files.Root() / "Xvfb_screen0");
        std::vector<std::string> pixels;
        for (std::size_t at = screen.size() / 40 * 4; at + 4 <= screen.size(); at += 4 * 101)
            pixels.push_back(screen.substr(at, 4));
        return pixels;
    }

    bool ShowsAPicture() const
    {
        const std::vector<std::string> pixels = SampleScreen();
        return std::set(pixels.begin(), pixels.end()).size() > 200;
    }

    const sInstallation installation = FindInstallation();
    TestFiles files;
    VirtualDisplay display{files.Root()};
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
