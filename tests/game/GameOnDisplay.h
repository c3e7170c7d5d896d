#pragma once

#include "support/Folders.h"
#include "support/Process.h"
#include "support/TestFiles.h"
#include "support/game/TestGame.h"
#include "support/gpu/Picture.h"
#include "util/StringUtil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

inline std::string ReadHostFile(const std::filesystem::path& path)
{
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

/// What the screen manager logs as a form opens and once it has gone.
inline std::string Activating(const std::string& layout)
{
    return "-- Activating form '" + layout + ".dulo'";
}

inline std::string Deactivated(const std::string& layout)
{
    return "-- Deactivated form '" + layout + ".dulo'";
}

/// The screen that the X server keeps in its file: a window dump of 32-bit pixels, blue first.
inline Picture ReadScreenDump(const std::string& dump)
{
    const auto field = [&](std::size_t index) {
        std::uint32_t value = 0;
        for (std::size_t at = index * 4; at < index * 4 + 4 && at < dump.size(); ++at)
            value = value << 8 | std::uint8_t(dump[at]);
        return value;
    };
    constexpr std::size_t kHeaderFields = 25, kColourEntryBytes = 12;
    const std::size_t pixelsAt = field(0) + std::size_t(field(19)) * kColourEntryBytes;
    const int width = int(field(4)), height = int(field(5));
    const std::size_t rowBytes = field(12);
    if (dump.size() < kHeaderFields * 4 || rowBytes < std::size_t(width) * 4 ||
        dump.size() < pixelsAt + rowBytes * std::size_t(height))
        return {};
    Picture picture{width, height, std::vector<Colour32>(std::size_t(width) * std::size_t(height))};
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
    {
        const char* pixel = &dump[pixelsAt + i / std::size_t(width) * rowBytes + i % std::size_t(width) * 4];
        picture.pixels[i] = {std::uint8_t(pixel[2]), std::uint8_t(pixel[1]), std::uint8_t(pixel[0]), 255};
    }
    return picture;
}

struct sInstallation
{
    std::filesystem::path program;
    std::filesystem::path data;
};

/// The installation that VANTOREL_INSTALLED names (such as dist/), or else the build's own program and data.
inline sInstallation FindInstallation()
{
    if (const char* installed = std::getenv("VANTOREL_INSTALLED"))
        return {std::filesystem::path(installed) / "bin/vantorel", std::filesystem::path(installed) / "data"};
    return {ProgramFolder() + "/vantorel", BuiltDataFolder()};
}

/// The real program and its data on a display of its own, played with real key presses.
class GameOnDisplay : public testing::Test
{
protected:
    GameOnDisplay()
    {
        std::filesystem::remove_all(files.DataFolder());
        std::filesystem::create_directory_symlink(installation.data, files.DataFolder());
        std::filesystem::create_directory(files.Root() / "bin");
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    }

    /// Each start begins without the log and the errors of an earlier one, which would answer for it.
    Process Start(const std::string& environment, const std::string& options, bool windowed = true) const
    {
        std::filesystem::remove_all(files.Root() / "log");
        std::filesystem::remove(files.Root() / "errors");
        const std::string mode = windowed ? " -windowed" : "";
        return Process({"sh", "-c", environment + " exec \"$0\"" + mode + " -enablelog " + options + " 2>../errors",
                        installation.program.string()},
                       files.Root() / "bin");
    }

    static void FocusTheWindow() { Process({"xdotool", "search", "--name", "^Vantorel$", "windowfocus"}).Wait(); }

    /// One press and release, for keys that must reach the game exactly once.
    static void Tap(const char* key)
    {
        FocusTheWindow();
        Process({"xdotool", "keydown", key, "sleep", "0.3", "keyup", key}).Wait();
    }

    /// Again and again, since a press that comes before the window has the focus is lost.
    static bool HoldUntil(const char* key, const std::function<bool()>& done)
    {
        return Eventually([&] {
            FocusTheWindow();
            Process({"xdotool", "keydown", key, "sleep", "0.5", "keyup", key}).Wait();
            return done();
        });
    }

    bool HasLogged(std::string_view text) const { return Log().find(text) != std::string::npos; }
    std::size_t CountLogged(std::string_view text) const
    {
        const std::string log = Log();
        std::size_t count = 0;
        for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size()))
            ++count;
        return count;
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

    static bool IsAPicture(const std::vector<std::string>& pixels)
    {
        return std::set(pixels.begin(), pixels.end()).size() > 200;
    }
    bool ShowsAPicture() const { return IsAPicture(SampleScreen()); }

    Picture Screenshot() const { return ReadScreenDump(ReadHostFile(files.Root() / "Xvfb_screen0")); }

    /// The game's ticks that the pause menu logged as it opened ("paused") or closed ("resumed"), in order: each
    /// pair is the same while nothing runs under the menu.
    std::vector<unsigned long> PauseTicks(const std::string& what) const
    {
        const std::string marker = "PauseDialog -- game " + what + " at tick ";
        const std::string log = Log();
        std::vector<unsigned long> ticks;
        for (std::size_t at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1))
            ticks.push_back(std::stoul(log.substr(at + marker.size())));
        return ticks;
    }

    /// Each screen that opens shows more than a blank, and not the last picture seen.
    bool ShowsANewPicture()
    {
        const bool shown = Eventually([&] {
            const std::vector<std::string> now = SampleScreen();
            return !IsBlank(now) && ChangedFrom(now);
        });
        lastSeen = SampleScreen();
        return shown;
    }

    /// One press and release, then the log line that it brings.
    bool Press(const char* key, const std::string& line) const
    {
        const std::size_t before = CountLogged(line);
        Tap(key);
        return Eventually([&] { return CountLogged(line) > before; });
    }

    /// Again only when nothing came of a press for a long while: one made before the window had the focus is lost,
    /// and a second one that arrives would act on the screen that the first one opened.
    static bool PressUntil(const char* key, const std::function<bool()>& done)
    {
        for (int attempt = 0; attempt < 8; ++attempt)
        {
            Tap(key);
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
            while (std::chrono::steady_clock::now() < deadline)
            {
                if (done())
                    return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        return false;
    }

    bool Opens(const char* key, const std::string& layout)
    {
        return Press(key, Activating(layout)) && ShowsANewPicture();
    }

    /// A press and release of the left button at a point of the window.
    static void Click(int x, int y)
    {
        Process({"xdotool", "search", "--name", "^Vantorel$", "mousemove", "--window", "%1", std::to_string(x),
                 std::to_string(y), "click", "1"})
            .Wait();
    }

    /// Clicks a point of the window until the line is logged once more. A click that the screen has not taken in a
    /// few seconds is made again: one more, on a screen that has gone on, lands on nothing here.
    bool ClickUntil(int x, int y, const std::string& line) const
    {
        const std::size_t before = CountLogged(line);
        for (int attempt = 0; attempt < 8; ++attempt)
        {
            Click(x, y);
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(6);
            while (std::chrono::steady_clock::now() < deadline)
            {
                if (CountLogged(line) > before)
                    return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        return false;
    }

    static void Tap(const char* key, int times)
    {
        for (int i = 0; i < times; ++i)
            Tap(key);
    }

    /// A dialog over a dark shade has few colours, but its text's edges give it more than a few.
    static bool IsBlank(const std::vector<std::string>& pixels)
    {
        return std::set(pixels.begin(), pixels.end()).size() <= 16;
    }

    bool ChangedFrom(const std::vector<std::string>& now) const
    {
        if (lastSeen.size() != now.size())
            return true;
        std::size_t changed = 0;
        for (std::size_t i = 0; i < now.size(); ++i)
            changed += now[i] != lastSeen[i];
        return changed > now.size() / 100;
    }

    const sInstallation installation = FindInstallation();
    TestFiles files;
    VirtualDisplay display{files.Root()};
    std::vector<std::string> lastSeen;
};
