#include "platform/System.h"

#include <SDL.h>
#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <filesystem>
#include <unistd.h>

namespace Platform
{
namespace
{

std::atomic<const char*> crashComment = "";

void PrintFromSignal(const char* text)
{
    [[maybe_unused]] const auto written = write(STDERR_FILENO, text, std::strlen(text));
}

void ReportCrash(int signal)
{
    PrintFromSignal("Vantorel has crashed. ");
    PrintFromSignal(crashComment);
    PrintFromSignal("\n");
    std::array<void*, 64> frames;
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), int(frames.size())), STDERR_FILENO);
    std::raise(signal);
}

} // namespace

std::string GetProgramFolder()
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

void ShowMessageBox(const char* title, const std::string& text)
{
    if (SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY"))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text.c_str(), nullptr);
}

void InstallCrashHandler()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    constexpr bool kSanitizerReportsCrashes = true;
#else
    constexpr bool kSanitizerReportsCrashes = false;
#endif
    if (kSanitizerReportsCrashes)
        return;

    // The first backtrace loads a library, which a signal handler must not do.
    void* frame = nullptr;
    backtrace(&frame, 1);

    // A stack of its own lets the handler report an overflow of the main one.
    static std::array<char, 1 << 16> handlerStack;
    const stack_t stack{.ss_sp = handlerStack.data(), .ss_size = handlerStack.size()};
    sigaltstack(&stack, nullptr);

    struct sigaction action = {};
    action.sa_handler = ReportCrash;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        sigaction(signal, &action, nullptr);
}

void SetCrashComment(const char* comment)
{
    crashComment = comment;
}

} // namespace Platform
