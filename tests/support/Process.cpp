#include "support/Process.h"

#include "util/StringUtil.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace
{

std::vector<std::string> ServerCommand(const std::filesystem::path& screenFolder, VirtualDisplay::Lifetime lifetime)
{
    const char* atLastClient = lifetime == VirtualDisplay::Lifetime::UntilDestroyed ? "-noreset" : "-terminate";
    std::vector<std::string> command{"Xvfb", "-displayfd", "1", atLastClient, "-screen", "0", "1280x720x24"};
    if (!screenFolder.empty())
        command.insert(command.end(), {"-fbdir", screenFolder});
    return command;
}

} // namespace

Process::Process(const std::vector<std::string>& command, const std::filesystem::path& workingFolder)
    : outputFile(memfd_create("output", MFD_CLOEXEC))
{
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    id = fork();
    if (id < 0)
        throw std::runtime_error("cannot start " + command.front());
    if (id > 0)
        return;

    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(outputFile, STDOUT_FILENO);
    dup2(outputFile, STDERR_FILENO);
    if (chdir(workingFolder.c_str()) == 0)
        execvp(arguments.front(), arguments.data());
    _exit(127);
}

Process::~Process()
{
    Terminate();
    Wait();
    close(outputFile);
}

std::string Process::Output() const
{
    std::string text;
    char block[4096];
    for (ssize_t size; (size = pread(outputFile, block, sizeof block, text.size())) > 0;)
        text.append(block, size);
    return text;
}

void Process::Terminate()
{
    if (id > 0)
        kill(id, SIGTERM);
}

void Process::Kill()
{
    if (id > 0)
        kill(id, SIGKILL);
}

bool Process::HasEnded() const
{
    siginfo_t info{};
    return id == 0 || (waitid(P_PID, id_t(id), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0);
}

int Process::Wait()
{
    if (int status = 0; id > 0 && waitpid(std::exchange(id, 0), &status, 0) > 0 && WIFEXITED(status))
        exitCode = WEXITSTATUS(status);
    return exitCode;
}

VirtualDisplay::VirtualDisplay(const std::filesystem::path& screenFolder, Lifetime lifetime)
    : server(ServerCommand(screenFolder, lifetime))
{
    // Once it is ready, the server prints the free number that it took on a line of its own.
    std::string number;
    const auto isReady = [&] {
        const std::string output = server.Output();
        for (const std::string_view line : Util::Split(output, "\n"))
            if (line.find_first_not_of("0123456789") == line.npos && output.ends_with('\n'))
                number = line;
        return !number.empty();
    };
    if (!Eventually(isReady))
        throw std::runtime_error("Xvfb did not start: " + server.Output());
    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualDisplay::~VirtualDisplay()
{
    unsetenv("DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
}

bool Eventually(const std::function<bool()>& condition)
{
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}
