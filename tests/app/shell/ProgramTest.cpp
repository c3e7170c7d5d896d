#include "app/InstalledGame.h"
#include "contentbuild/core/ContentBuilder.h"
#include "contentbuild/level/LevelCompiler.h"
#include "util/FileSystem.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <string_view>
#include <thread>

namespace
{

namespace fs = std::filesystem;

/// The game with a configuration and levels of the test's own.
class Program : public InstalledGame
{
protected:
    Program()
    {
        Util::SaveFile("content/levels/endless.level.lua", std::string(kFloorAndSpawn));
        Util::SaveFile("content/levels/brief.level.lua", std::string(kFloorAndSpawn) + R"(
            actions{ { Type = "setgameover", result = 1 } })");
        EXPECT_EQ(Build(), std::vector<std::string>());
    }

    /// The errors of a build of the content folder.
    std::vector<std::string> Build() const
    {
        using namespace ContentBuild;
        const sCompiler compilers[] = {{".lua", CopyLua}, {".level.lua", CompileLevel, {}, LevelFailureRecord}};
        return BuildContent({files.Root() / "content", files.Root() / "data-pc"}, compilers).errors;
    }

    /// The loading screen has gone for the second time: the level has loaded and ended, and the front end shows.
    static bool IsBackInTheFrontEnd(const Process& game)
    {
        const std::string output = game.Output();
        const std::size_t first = output.find(kLoadingScreenLeft);
        return first != std::string::npos && output.find(kLoadingScreenLeft, first + 1) != std::string::npos;
    }

    static std::string ReadText(const fs::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    static constexpr const char* kLoadingScreenLeft = "Total Loading Screen Time: ";
    static constexpr std::string_view kFloorAndSpawn = R"(solid{ rect = { 0, 0, 640, 64 } }
        checkpoint{ initial = true, Name = "start", SpawnLocation = { 100, 100 } })";
};

TEST_F(Program, ClosingTheWindowEndsItAtOnce)
{
    const VirtualDisplay display;
    Process game = Start({"-enablelog", "-windowed"});
    ASSERT_TRUE(Eventually([&] { return Says(game, "### Vantorel started ###"); })) << game.Output();
    EXPECT_EQ(Process({"xdotool", "search", "--name", "^Vantorel$"}).Wait(), 0);

    game.Terminate();
    EXPECT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_TRUE(Says(game, "Quitting the game NOW!\n"));
    EXPECT_GT(fs::file_size(files.Root() / "log/aggregate.log"), 0u);
}

TEST_F(Program, StaysSilentWithNothingLeakedAfterItsLevelEnds)
{
    Process logged = Start({"-enablelog", "-nosound", "-level", "Brief"});
    ASSERT_TRUE(Eventually([&] { return IsBackInTheFrontEnd(logged); })) << logged.Output();
    logged.Terminate();
    EXPECT_EQ(logged.Wait(), 0) << logged.Output();

    fs::remove_all(files.Root() / "log");
    Process game = Start({"-nosound", "-level", "Brief"});
    std::this_thread::sleep_for(std::chrono::seconds(3));
    game.Terminate();
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_EQ(game.Output(), "");
    EXPECT_FALSE(fs::exists(files.Root() / "log")) << "only -enablelog writes the log";
}

TEST_F(Program, WhatTheStartTidiesOrFindsAmissInTheStoredFilesReachesTheLog)
{
    const fs::path root = fs::canonical(files.Root());
    const fs::path leftovers[] = {root / "users/savegame.sav.A1b2C3", root / "store/remote/users/settings.sav.x9Y8z7"};
    for (const fs::path& leftover : leftovers)
    {
        fs::create_directories(leftover.parent_path());
        std::ofstream(leftover) << "torn";
    }
    Process tidied = Start({"-enablelog", "-nosound"});
    ASSERT_TRUE(Eventually([&] { return Says(tidied, "### Vantorel started ###"); })) << tidied.Output();
    tidied.Terminate();
    EXPECT_EQ(tidied.Wait(), 0);
    const std::string tidiedLog = ReadText(root / "log/game.log");
    for (const fs::path& leftover : leftovers)
        EXPECT_NE(tidiedLog.find("RemoveStaleTemporaries -- removed '" + leftover.string() + "'"), std::string::npos)
            << tidiedLog;

    // A store that is a plain file keeps nothing: it says so at the start, and the level's first save asks.
    fs::remove_all(root / "store");
    std::ofstream(root / "store") << "not a folder";
    Process unkept = Start({"-enablelog", "-nosound", "-level", "endless"});
    const auto asked = [&] {
        const std::string output = unkept.Output();
        const std::size_t failed = output.find("\tSave failed.");
        return failed != std::string::npos &&
               output.find("Activating form 'saveloaddialog.dulo'", failed) != std::string::npos;
    };
    ASSERT_TRUE(Eventually(asked)) << unkept.Output();
    unkept.Terminate();
    EXPECT_EQ(unkept.Wait(), 0);
    const std::string unkeptLog = ReadText(root / "log/game.log");
    EXPECT_NE(unkeptLog.find("Services::OpenStore -- '" + root.string() + "/store' is not a folder"), std::string::npos)
        << unkeptLog;
}

TEST_F(Program, ThePlayerIsChosenByTheCommandLinesLevelOrElseAtTheTitle)
{
    constexpr const char* kTitleShown = "Activating form 'titlescreen.dulo'";
    constexpr const char* kSettingsApplied = "cApp::ApplySettings -- ";
    // The stored settings hold from the start; choosing a player applies them once more.
    Process title = Start({"-enablelog", "-nosound"});
    ASSERT_TRUE(Eventually([&] { return Says(title, kTitleShown); })) << title.Output();
    EXPECT_EQ(CountSaid(title, kSettingsApplied), 1u) << title.Output();
    title.Terminate();
    EXPECT_EQ(title.Wait(), 0);

    Process level = Start({"-enablelog", "-nosound", "-level", "brief"});
    ASSERT_TRUE(Eventually([&] { return IsBackInTheFrontEnd(level); })) << level.Output();
    EXPECT_GE(CountSaid(level, kSettingsApplied), 2u) << level.Output();
    EXPECT_FALSE(Says(level, kTitleShown)) << "a sandbox level ends on its results";
    level.Terminate();
    EXPECT_EQ(level.Wait(), 0);
}

TEST_F(Program, AnUnknownLevelIsAnErrorThatListsTheLevels)
{
    // What stays of a level whose main file has gone: the seals beside it, which are no level.
    Util::SaveFile("data-pc/levels/gone/objectives.lua", "Seals = {}");
    Process game = Start({"-level", "nowhere"});
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_TRUE(Says(game, "  brief\n") && Says(game, "  endless\n")) << game.Output();
    EXPECT_FALSE(Says(game, "gone")) << game.Output();
}

// What the last good build left of the level is still in the data folder, but it is not the level as its designer
// last wrote it.
TEST_F(Program, ALevelWhoseLastBuildFailedIsNotPlayedAndTheGameSaysSoInOneLine)
{
    Util::SaveFile("content/levels/endless.level.lua", std::string(kFloorAndSpawn) + "\nsolid{ rect = 5 }");
    const std::vector<std::string> errors = Build();
    ASSERT_EQ(errors.size(), 1u);
    Process game = Start({"-level", "endless"});
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_TRUE(
        Says(game, "The level \"endless\" did not build, and cannot be played until it does: " + errors[0] + "\n"))
        << game.Output();
    EXPECT_EQ(CountSaid(game, "endless"), 2u) << game.Output();

    Process unknown = Start({"-level", "nowhere"});
    EXPECT_EQ(unknown.Wait(), 1);
    EXPECT_TRUE(Says(unknown, "The levels are:\n")) << unknown.Output();
    EXPECT_FALSE(Says(unknown, "endless")) << "a level that did not build is not offered\n" << unknown.Output();
}

TEST_F(Program, AFailedLoadGoesBackToTheTitleAndAFailedBootIsAnError)
{
    Util::SaveFile("data-pc/levels/endless/level.slev", "damaged");
    Process load = Start({"-enablelog", "-level", "endless"});
    ASSERT_TRUE(Eventually([&] { return Says(load, "Activating form 'titlescreen.dulo'"); })) << load.Output();
    EXPECT_TRUE(Says(load, "Load failed!")) << load.Output();
    load.Terminate();
    EXPECT_EQ(load.Wait(), 0) << load.Output();

    Util::SaveFile("data-pc/gameconfig.lua", "texturebanks = { 'lost.tex.bank' }");
    Process boot = Start({});
    EXPECT_EQ(boot.Wait(), 1);
    EXPECT_TRUE(Says(boot, "Application load failed!")) << boot.Output();
}

TEST_F(Program, WithoutASoundDevicePlaysOnAndSaysSoInTermsOfItsOwn)
{
    const std::string drivers = getenv("ALSOFT_DRIVERS") ? getenv("ALSOFT_DRIVERS") : "";
    setenv("ALSOFT_DRIVERS", "nowhere", 1);
    Process game = Start({"-enablelog", "-level", "brief"});
    ASSERT_TRUE(Eventually([&] { return IsBackInTheFrontEnd(game); })) << game.Output();
    game.Terminate();
    EXPECT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_TRUE(Says(game, "Audio error! (1) No sound device could be opened.")) << game.Output();
    EXPECT_FALSE(Says(game, "FMOD error")) << game.Output();
    setenv("ALSOFT_DRIVERS", drivers.c_str(), 1);
}

TEST_F(Program, WithoutADisplayOrDataItSaysWhyInOneLine)
{
    setenv("SDL_VIDEODRIVER", "x11", 1);
    Process blind = Start({});
    EXPECT_EQ(blind.Wait(), 1);
    EXPECT_TRUE(Says(blind, "There is no display: ") && Says(blind, "x11")) << blind.Output();
    EXPECT_EQ(CountSaid(blind, "\n"), 1u) << blind.Output();
    EXPECT_TRUE(blind.Output().ends_with("\n"));

    fs::remove(files.DataFolder());
    fs::remove_all(files.Root() / "data-pc");
    fs::copy_file(ProgramFolder() + "/vantorel", files.Root() / "bin/vantorel");
    Process lost = Start({}, "./vantorel");
    EXPECT_EQ(lost.Wait(), 1);
    EXPECT_EQ(CountSaid(lost, (files.Root() / "data-pc\n").string()), 1u) << lost.Output();
}

} // namespace
