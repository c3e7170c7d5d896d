#include "platform/desktop/WebLinks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;

std::string Read(const fs::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A desktop whose opener talks on both of its streams, as real ones do, and then notes the address it was given.
class ChattyDesktop
{
public:
    ChattyDesktop()
    {
        std::string name = (fs::temp_directory_path() / "weblinks-XXXXXX").string();
        folder = mkdtemp(name.data());
        std::ofstream(folder / "xdg-open") << "#!/bin/sh\n"
                                              "echo \"opening $1\"\n"
                                              "echo 'no method available for opening it' >&2\n"
                                              "printf '%s' \"$1\" > \"$(dirname \"$0\")/asked.part\"\n"
                                              "mv \"$(dirname \"$0\")/asked.part\" \"$(dirname \"$0\")/asked\"\n"
                                              "exit 3\n";
        fs::permissions(folder / "xdg-open", fs::perms::owner_all);
        const char* path = std::getenv("PATH");
        oldPath = path ? path : "";
        setenv("PATH", (folder.string() + ":" + oldPath).c_str(), 1);
    }
    ~ChattyDesktop()
    {
        setenv("PATH", oldPath.c_str(), 1);
        fs::remove_all(folder);
    }

    /// The address that the opener was given, once it has finished with it.
    std::string Asked() const
    {
        for (int wait = 0; wait < 1000 && !fs::exists(folder / "asked"); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Read(folder / "asked");
    }

    fs::path folder;

private:
    std::string oldPath;
};

/// Standard output and standard error go to a file while it lives.
class StreamsCaught
{
public:
    explicit StreamsCaught(const fs::path& file) : file(file)
    {
        std::fflush(stdout);
        std::fflush(stderr);
        const int caught = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(caught, STDOUT_FILENO);
        dup2(caught, STDERR_FILENO);
        close(caught);
    }
    ~StreamsCaught() { Restore(); }

    std::string Restore()
    {
        if (savedOut >= 0)
        {
            std::fflush(stdout);
            std::fflush(stderr);
            dup2(savedOut, STDOUT_FILENO);
            dup2(savedErr, STDERR_FILENO);
            close(savedOut);
            close(savedErr);
            savedOut = savedErr = -1;
        }
        return Read(file);
    }

private:
    fs::path file;
    int savedOut = dup(STDOUT_FILENO);
    int savedErr = dup(STDERR_FILENO);
};

} // namespace

TEST(WebLinks, TheOpenerGetsTheAddressAsItIsAndKeepsItsTalkOffTheGamesStreams)
{
    ChattyDesktop desktop;
    const std::string address = "https://example.invalid/a page?x=1;echo $HOME";
    StreamsCaught streams(desktop.folder / "streams");
    EXPECT_TRUE(Platform::OpenWebAddress(address.c_str()));
    EXPECT_EQ(desktop.Asked(), address) << "one argument, through no shell";
    const std::string said = streams.Restore();
    EXPECT_EQ(said.find("opening"), std::string::npos) << said;
    EXPECT_EQ(said.find("no method available"), std::string::npos) << said;
}
