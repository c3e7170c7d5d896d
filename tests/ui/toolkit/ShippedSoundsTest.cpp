#include "platform/audio/EventSystem.h"
#include "sound/FenkSound.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "ui/UISoundTable.h"
#include "util/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace
{

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path)
{
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

/// The first group of each match of `pattern` in the files, and in the files of the folders, searched whole.
std::set<std::string> Find(const std::vector<fs::path>& places, const std::regex& pattern)
{
    std::vector<fs::path> files;
    for (const fs::path& place : places)
    {
        if (!fs::is_directory(place))
            files.push_back(place);
        else
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(place))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
    }
    std::set<std::string> found;
    for (const fs::path& file : files)
    {
        const std::string text = ReadText(file);
        for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match)
            found.insert((*match)[1].str());
    }
    return found;
}

/// The interface's sounds that the screens and the HUD play by their names in the table, such as "navigate".
std::set<std::string> InterfaceSoundsNamedInTheCode(const fs::path& source)
{
    std::set<std::string> names;
    const std::regex call(R"((?:PlaySound|PlayUISound|SetConfirmSound|GetSounds\(\)\.Play|SetNotice)\(([^;]*))");
    const std::regex name(R"re("([a-z_]+)")re");
    for (const std::string& arguments : Find({source / "screens", source / "ui"}, call))
        for (std::sregex_iterator match(arguments.begin(), arguments.end(), name), end; match != end; ++match)
            names.insert((*match)[1].str());
    return names;
}

/// The game's own project as the boot loads it, over the built data; every sound that the front end and the HUD name
/// plays from it. The downloadable content's speech is a package's, and is not here.
TEST(ShippedSounds, EverySoundThatTheScreensTheirTableAndTheHudNamePlaysFromTheBuiltProject)
{
    const LogCapture log;
    const TestFiles files;
    ASSERT_TRUE(Util::MountFS("/", BuiltDataFolder()));
    FenkSound sound(Audio::Output::Null);
    sound.LoadProject("tovak.fev", 0);
    for (const char* group : {"tovak/HUD", "tovak/GUI", "tovak/MUSIC", "tovak/Ambience/Amb_shop"})
        sound.LoadGroup(group);
    UI::UISoundTable table(nullptr);
    table.Load();

    const fs::path checkout = fs::path(ContentFolder()).parent_path();
    const fs::path content = checkout / "content";
    std::set<std::string> events = Find({content / "uisounds.lua"}, std::regex(R"re(sound = "([^"]+)")re"));
    std::set<std::string> unknown;
    for (const std::string& name : InterfaceSoundsNamedInTheCode(checkout / "src"))
    {
        if (const std::string* event = table.Find(cHashedString(name)))
            events.insert(*event);
        else if (name != "nosound") // The quit question's yes plays nothing on purpose.
            unknown.insert(name);
    }
    EXPECT_EQ(unknown, std::set<std::string>()) << "named by the screens, and not in uisounds.lua";
    events.merge(Find({checkout / "src/screens"}, std::regex(R"re("(tovak/[^"]+)")re")));
    events.merge(Find({content / "unlockables.lua"}, std::regex(R"re(audio = "([^"]+)")re")));
    ASSERT_GT(events.size(), 40u);

    Audio::EventSystem& system = sound.GetSystem();
    std::set<std::string> silent;
    for (const std::string& name : events)
    {
        // A few are groups, loaded for the sounds in them, such as the equipment logs.
        Audio::EventId id{};
        if (system.CreateEvent(name, id) == Audio::Result::Ok)
        {
            system.Start(id);
            system.Release(id);
        }
        else if (system.Load(name) != Audio::Result::Ok)
            silent.insert(name);
    }
    EXPECT_EQ(silent, std::set<std::string>()) << "named, and not in the built sound banks";
    EXPECT_EQ(log.Count("Audio error!"), 0) << log.Text();
}

} // namespace
