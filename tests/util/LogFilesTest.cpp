#include "util/LogFiles.h"

#include "support/TestFiles.h"
#include "util/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <thread>

namespace
{

/// Each line with its line feed.
std::vector<std::string> LinesIn(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end + 1 - start));
    return lines;
}

std::vector<std::string> LinesOf(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return LinesIn({std::istreambuf_iterator<char>(file), {}});
}

/// The thread's number in a line "[12:34.56] (3) text\n", which ends in a line feed alone.
std::string ThreadOf(const std::string& line, const std::string& text)
{
    std::smatch parts;
    const std::regex stamped(R"(\[\d\d:\d\d\.\d\d\] \((\d+)\) )" + text + "\n");
    return std::regex_match(line, parts, stamped) ? parts[1].str() : "not stamped: " + line;
}

TEST(LogFiles, EachChannelKeepsItsOwnFileBesideTheAggregateUntilTheyClose)
{
    const TestFiles files;
    const std::filesystem::path folder = files.Root() / "log";
    const std::string longText(1100, 'x');
    {
        const db::LogFiles logFiles(folder.string());
        LogInfo(LogChannel::Sound, "Audio error! (%d) %s", 7, "busy");
        LogError(LogChannel::AI, "%s", longText.c_str());
        // A message that brings its own line end still makes one line.
        std::thread([] { LogInfo(LogChannel::Sound, "from a worker\n"); }).join();
    }
    LogInfo(LogChannel::Sound, "after the files closed");

    const std::vector<std::string> sound = LinesOf(folder / "snd.log");
    ASSERT_EQ(sound.size(), 2u);
    const std::string mainThread = ThreadOf(sound[0], R"(Audio error! \(7\) busy)");
    const std::string worker = ThreadOf(sound[1], "from a worker");
    EXPECT_NE(mainThread, worker);

    const std::vector<std::string> ai = LinesOf(folder / "ai.log");
    ASSERT_EQ(ai.size(), 1u);
    EXPECT_EQ(ai[0].size(), 1024u) << "a long line is cut, and still ends its line";
    EXPECT_EQ(ThreadOf(ai[0], "x+"), mainThread);

    EXPECT_EQ(LinesOf(folder / "aggregate.log"), (std::vector<std::string>{sound[0], ai[0], sound[1]}));
    EXPECT_TRUE(std::filesystem::exists(folder / "game.log"));
    EXPECT_TRUE(LinesOf(folder / "game.log").empty());
}

TEST(LogFiles, AFileTakesNoMoreThanItsCapAndThenSaysOnceThatTheRestIsDropped)
{
    const TestFiles files;
    const std::filesystem::path folder = files.Root() / "log";
    constexpr std::uint64_t kCap = 4096;
    {
        const db::LogFiles logFiles(folder.string(), kCap);
        for (int i = 0; i < 1000; ++i)
            LogInfo(LogChannel::Lua, "printed %d", i);
        LogInfo(LogChannel::Sound, "still heard");
    }
    for (const char* name : {"lua5.log", "aggregate.log"})
    {
        const std::vector<std::string> lines = LinesOf(folder / name);
        ASSERT_GT(lines.size(), 2u) << name;
        EXPECT_LE(std::filesystem::file_size(folder / name), kCap + 100) << name;
        EXPECT_EQ(ThreadOf(lines.back(), R"(The log file is full: the rest of this run is dropped\.)"),
                  ThreadOf(lines.front(), "printed 0"));
        EXPECT_EQ(ThreadOf(lines[lines.size() - 2], "printed " + std::to_string(lines.size() - 2)),
                  ThreadOf(lines.front(), "printed 0"));
    }
    EXPECT_EQ(LinesOf(folder / "snd.log").size(), 1u) << "every file has a cap of its own";
}

TEST(LogFiles, StandardOutputAndStandardErrorTakeTheCapOfAFileEachAndSaySoOnce)
{
    const TestFiles files;
    constexpr std::uint64_t kCap = 4096;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    {
        const db::LogFiles logFiles((files.Root() / "log").string(), kCap);
        for (int i = 0; i < 1000; ++i)
        {
            LogInfo(LogChannel::Lua, "printed %d", i);
            LogError(LogChannel::Game, "failed %d", i);
        }
    }
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string errors = testing::internal::GetCapturedStderr();
    struct sStream
    {
        std::string text;
        const char* first;
        const char* name;
    };
    for (const auto& [text, first, name] :
         {sStream{out, "printed 0", "Standard output"}, sStream{errors, "failed 0", "Standard error"}})
    {
        const std::vector<std::string> lines = LinesIn(text);
        ASSERT_GT(lines.size(), 2u) << first;
        EXPECT_LE(text.size(), kCap + 100) << first;
        EXPECT_EQ(text.find('\r'), std::string::npos);
        EXPECT_EQ(ThreadOf(lines.back(), std::string(name) + R"( is full: the rest of this run is dropped\.)"),
                  ThreadOf(lines.front(), first));
    }
}

} // namespace
