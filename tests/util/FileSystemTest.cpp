#include "util/FileSystem.h"

#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "util/TextFileWriter.h"

#include <fstream>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <sys/inotify.h>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

std::string Contents(const Util::FileData& file)
{
    return file ? std::string(file.Text()) : "<none>";
}

std::string Read(std::string_view path)
{
    return Contents(Util::LoadFile(path));
}

TEST(Path, SplitsAtEitherSeparator)
{
    EXPECT_EQ(Util::GetFileName("a/b\\c.tex.bank"), "c.tex.bank");
    EXPECT_EQ(Util::GetDirectory("a\\b/c"), "a\\b/");
    EXPECT_EQ(Util::GetDirectory("c"), "");
    EXPECT_EQ(Util::RemoveExtension("a/c.tex.bank"), "a/c.tex");
    EXPECT_EQ(Util::RemoveExtension("a.b/c"), "a.b/c");
}

TEST(Path, JoinsOnlyThePartsGiven)
{
    EXPECT_EQ(Util::MakePath("fx", "Smoke", "fx"), "fx/Smoke.fx");
    EXPECT_EQ(Util::MakePath("", "smoke"), "smoke");
    EXPECT_EQ(Util::MakePath("fx", std::string(400, 'x'), "fx").size(), Util::kMaxPathLength);
}

TEST(FileSystem, ReadsWholeFilesInAnyCase)
{
    TestFiles files;
    files.Write("levels/one.lua", "x = 1");
    files.Write("empty", "");
    EXPECT_STREQ(Util::LoadFile("Levels\\ONE.lua").Text().data(), "x = 1");
    EXPECT_EQ(Read("empty"), "");
    EXPECT_EQ(Read("missing"), "<none>");
    EXPECT_EQ(Read("levels"), "<none>");
}

TEST(FileSystem, LaterMountHidesEarlierUntilUnmounted)
{
    TestFiles files;
    files.Write("a.txt", "base");
    files.Write("../patch/a.txt", "folder");
    const std::string folder = files.Root() / "patch";
    const std::string zip = files.WriteZip("../patch.zip", {{"a.txt", "zip"}});

    ASSERT_TRUE(Util::MountFS("/", folder));
    EXPECT_EQ(Read("a.txt"), "folder");
    ASSERT_TRUE(Util::MountFS("/", zip));
    EXPECT_EQ(Read("a.txt"), "zip");
    EXPECT_EQ(Util::GetRealDirectory("a.txt"), zip);

    EXPECT_TRUE(Util::UnmountFS(zip));
    EXPECT_TRUE(Util::UnmountFS(folder));
    EXPECT_FALSE(Util::UnmountFS(folder));
    EXPECT_EQ(Read("a.txt"), "base");
}

TEST(FileSystem, PlatformDataHidesCommonDataWhichHidesBootstrap)
{
    TestFiles files;
    for (const char* path : {"bootstrap/a", "bootstrap/b", "bootstrap/c"})
        files.Write(path, "bootstrap");
    files.Write("b", "common");
    files.Write("c", "common");
    files.Write("../data-pc/c", "platform");
    Util::UnmountFS(files.DataFolder());

    ASSERT_TRUE(Util::MountGameFolders(files.Root()));
    EXPECT_EQ((Names{Read("a"), Read("b"), Read("c")}), (Names{"bootstrap", "common", "platform"}));
    EXPECT_FALSE(Util::MountGameFolders(files.Root() / "nowhere"));
}

TEST(FileSystem, ListsAcrossMountsByExtension)
{
    TestFiles files;
    files.Write("meta/b.meta", "");
    files.Write("meta/c.metadata", "");
    Util::MountFS("Meta/", files.WriteZip("more.zip", {{"a.meta", ""}, {"b.meta", ""}}));
    EXPECT_EQ(Util::ListFiles("meta/", "meta"), (Names{"a.meta", "b.meta"}));
    EXPECT_EQ(Util::ListFiles("absent"), Names());
}

TEST(FileSystem, ScriptsComeFromOpenedArchivesFirst)
{
    TestFiles files;
    files.Write("a.lua", "loose a");
    files.Write("b.lua", "loose b");
    ASSERT_TRUE(Util::OpenArchive(files.WriteZip("scripts.zip", {{"A.lua", "zipped a"}, {"empty.lua", ""}})));
    EXPECT_EQ(Contents(Util::LoadScriptFile("a.lua")), "zipped a");
    EXPECT_EQ(Contents(Util::LoadScriptFile("b.lua")), "loose b");
    EXPECT_EQ(Contents(Util::LoadScriptFile("empty.lua")), "");
    EXPECT_EQ(Read("a.lua"), "loose a");
}

TEST(FileSystem, DamagedScriptArchiveNeverGivesWrongContents)
{
    TestFiles files;
    const std::string script = "damage = 10; damage = damage * 2";
    files.WriteZip("good.zip", {{"a.lua", script}});
    const std::string good = Read("good.zip");
    for (std::size_t i = 0; i < good.size(); ++i)
    {
        std::string damaged = good;
        damaged[i] = static_cast<char>(damaged[i] ^ 0x41);
        Util::ShutdownFileSystem();
        Util::OpenArchive(files.Write("damaged.zip", damaged));
        const std::string read = Contents(Util::LoadScriptFile("a.lua"));
        EXPECT_TRUE(read == script || read == "<none>") << "byte " << i;
    }
}

TEST(FileSystem, NoPathLeavesTheMountedFolders)
{
    TestFiles files;
    const std::string secret = files.Write("../secret", "secret");
    fs::create_symlink(secret, files.DataFolder() / "link");
    for (const std::string& path : Names{"../secret", "..\\secret", secret, "link"})
        EXPECT_EQ(Read(path), "<none>") << path;

    fs::create_directory_symlink(files.DataFolder(), files.Root() / "users/link");
    for (const char* path : {"users/../data/x", "users\\..\\data\\x", "users/link/x", "..", ""})
        EXPECT_FALSE(Util::SaveFile(path, "x")) << path;
    EXPECT_FALSE(Util::FileExists("x"));
}

TEST(FileSystem, SavingReplacesTheFileAndLeavesNothingElse)
{
    TestFiles files;
    ASSERT_TRUE(Util::SaveFile("users/slot/Save.sav", "a long first version"));
    TextFileWriter writer("users/slot/save.sav");
    writer.WriteLine("second");
    ASSERT_TRUE(writer.Close());
    EXPECT_EQ(Read("users/slot/save.sav"), "second\r\n");

    EXPECT_FALSE(Util::SaveFile("users/slot", "a folder is in the way"));
    EXPECT_EQ(Util::ListFiles("users"), Names{"slot"});
    EXPECT_EQ(Util::ListFiles("users/slot"), Names{"save.sav"});
}

TEST(FileSystem, ASaveWhoseFolderCannotBeMadeSaysWhy)
{
    TestFiles files;
    fs::create_directories(files.Root() / "users");
    std::ofstream(files.Root() / "users/notes") << "a file where a folder goes";
    fs::create_directory_symlink(files.DataFolder(), files.Root() / "users/link");
    const std::pair<const char*, const char*> saves[] = {
        {"users/notes/save.sav", "Not a directory"},
        {"users/notes/slot/save.sav", "Not a directory"},
        {"users/link/slot/save.sav", "Permission denied"},
        {"users/../users/notes/slot/save.sav", "Permission denied"},
    };
    for (const auto& [path, cause] : saves)
    {
        LogCapture log;
        EXPECT_FALSE(Util::SaveFile(path, "x"));
        EXPECT_EQ(log.Count(std::string("Util::SaveFile( '") + path + "' ) -- " + cause), 1) << log.Text();
    }
}

/// The names of the temporary files that a run of saves made, as the folder's watch saw them created.
Names NamesOfTemporaries(const fs::path& folder, int saves)
{
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    inotify_add_watch(watch, folder.c_str(), IN_CREATE);
    Names names;
    alignas(inotify_event) char events[64 * 1024];
    for (int save = 0; save < saves; ++save)
    {
        EXPECT_TRUE(Util::SaveFile("users/settings.sav", "x"));
        for (ssize_t length = read(watch, events, sizeof events), at = 0; at < length;)
        {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            names.emplace_back(event->name);
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    close(watch);
    return names;
}

TEST(FileSystem, StartRemovesWhatInterruptedSavesLeftAndNothingElse)
{
    TestFiles files;
    const fs::path users = files.Root() / "users";
    Names stale{"settings.sav.A1b2C3", "graphics.ini.x9Y8z7", "slot/save.sav.000000"};
    // Every name that the writer draws must be found: one in two hundred or so would be all lower case by chance.
    const Names made = NamesOfTemporaries(users, 1500);
    ASSERT_EQ(made.size(), 1500u);
    stale.insert(stale.end(), made.begin(), made.end());
    const Names kept{"settings.sav", "notes.txt.backup", "readme.A1b2C3", "save.sav.A1b2C", "slot/save.sav"};
    // Written by hand, for the case of their names.
    const auto write = [](const fs::path& path) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "x";
    };
    for (const std::string& name : stale)
        write(users / name);
    for (const std::string& name : kept)
        write(users / name);
    write(files.DataFolder() / "settings.sav.A1b2C3");

    // As the game starts.
    Util::ShutdownFileSystem();
    ASSERT_TRUE(Util::InitializeFileSystem(files.Root()) && Util::MountGameFolders(files.Root()));
    for (const std::string& name : stale)
        EXPECT_FALSE(fs::exists(users / name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(users / name)) << name;
    EXPECT_TRUE(fs::exists(files.DataFolder() / "settings.sav.A1b2C3"));
}

TEST(FileSystem, ParsesXmlAndLogsADamagedFileOnce)
{
    TestFiles files;
    files.Write("good.xml", "<font size='3'/>");
    files.Write("bad.xml", "<font size=");
    files.Write("unfinished.xml", ReadTestsFile("util/unfinished_characters.xml"));
    LogCapture log;
    pugi::xml_document good, bad;
    ASSERT_TRUE(Util::LoadXMLFile("good.xml", good, 64));
    EXPECT_STREQ(good.child("font").attribute("size").value(), "3");
    EXPECT_FALSE(Util::LoadXMLFile("missing.xml", bad, 64));
    EXPECT_TRUE(log.lines.empty()) << log.Text();

    for (const char* damaged : {"bad.xml", "unfinished.xml"})
    {
        log.Clear();
        EXPECT_FALSE(Util::LoadXMLFile(damaged, bad, 2048)) << damaged;
        ASSERT_EQ(log.errors.size(), 1u) << log.Text();
        EXPECT_EQ(log.Count(std::string("Util::LoadXMLFile( '") + damaged + "' ) -- "), 1) << log.Text();
    }

    log.Clear();
    EXPECT_FALSE(Util::LoadXMLFile("good.xml", bad, 15));
    EXPECT_EQ(log.Count("Util::LoadXMLFile( 'good.xml' ) -- it has 16 bytes, more than the 15 that it may have"), 1)
        << log.Text();
    EXPECT_EQ(log.lines.size(), 1u) << log.Text();

    // For a reader that gives the reason in its own line.
    log.Clear();
    EXPECT_EQ(Util::ReadXMLFile("missing.xml", bad, 64), "there is no such file");
    EXPECT_EQ(Util::ReadXMLFile("bad.xml", bad, 64), "Error parsing element attribute on line 1");
    EXPECT_EQ(Util::ReadXMLFile("unfinished.xml", bad, 2048), "a byte that is not UTF-8 on line 2");
    EXPECT_EQ(Util::ReadXMLFile("good.xml", good, 64), std::nullopt);
    EXPECT_TRUE(log.lines.empty()) << log.Text();
}

} // namespace
