#include "platform/desktop/WebLinks.h"

#include "util/Log.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Platform
{

namespace
{

/// The desktop's opener: it hands the address to the user's browser, and fails when there is none to hand it to.
constexpr const char* kOpener = "xdg-open";

/// The opener's exit status, or -1 when it did not exit by itself.
int WaitForExit(pid_t opener)
{
    int status = 0;
    while (waitpid(opener, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// The opener and the programs that it starts talk on their streams; the game's terminal is not theirs.
class QuietStreams
{
public:
    QuietStreams()
    {
        posix_spawn_file_actions_init(&actions);
        for (const int stream : {STDOUT_FILENO, STDERR_FILENO})
            posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_WRONLY, 0);
    }
    ~QuietStreams() { posix_spawn_file_actions_destroy(&actions); }
    QuietStreams(const QuietStreams&) = delete;
    QuietStreams& operator=(const QuietStreams&) = delete;

    const posix_spawn_file_actions_t* Get() const { return &actions; }

private:
    posix_spawn_file_actions_t actions{};
};

} // namespace

bool OpenWebAddress(const char* address)
{
    char* const arguments[] = {const_cast<char*>(kOpener), const_cast<char*>(address), nullptr};
    pid_t opener = 0;
    const QuietStreams streams;
    if (const int error = posix_spawnp(&opener, kOpener, streams.Get(), nullptr, arguments, environ); error != 0)
    {
        LogError(LogChannel::Game, "Could not open '%s': no browser can be opened (%s: %s)", address, kOpener,
                 std::strerror(error));
        return false;
    }
    // The opener may stay until the browser that it started is closed, so its answer is awaited beside the game.
    std::thread([opener, address = std::string(address)] {
        if (const int status = WaitForExit(opener); status != 0)
            LogError(LogChannel::Game, "Could not open '%s': no browser can be opened (%s answered %d)",
                     address.c_str(), kOpener, status);
    }).detach();
    return true;
}

} // namespace Platform
