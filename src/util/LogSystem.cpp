#include "util/LogSystem.h"

#include "util/StringUtil.h"

#include <atomic>
#include <ctime>
#include <mutex>
#include <string>
#include <vector>

namespace db
{
namespace
{

constexpr std::size_t kLongestLine = 1024;
constexpr std::string_view kLineEnd = "\n";

std::mutex mutex;
std::array<std::vector<Logger*>, kLogChannels.size()> loggers;
std::atomic<bool> anyLogger = false;

unsigned ThisThreadNumber()
{
    static std::atomic<unsigned> threadsSeen = 0;
    thread_local const unsigned number = ++threadsSeen;
    return number;
}

std::string Stamp(std::string_view text)
{
    // Some messages bring a line end of their own; each line gets exactly one.
    if (text.ends_with(kLineEnd))
        text.remove_suffix(kLineEnd.size());

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char time[16];
    std::strftime(time, sizeof time, "[%H:%M.%S] ", localtime_r(&now, &local));

    std::string line = time + Util::Format("(%u) ", ThisThreadNumber()) + std::string(text);
    return line.substr(0, kLongestLine - kLineEnd.size()).append(kLineEnd);
}

} // namespace

std::string_view GetChannelCode(LogChannel channel)
{
    constexpr std::array kCodes{"GAME", "LOAD", "LUA5", "REND", "SND_", "_AI_", "CRSH", "_UI_", "NET_"};
    static_assert(kCodes.size() == kLogChannels.size());
    return kCodes[std::size_t(channel)];
}

void LogSystem::AddLogger(LogChannel channel, Logger& logger)
{
    const std::scoped_lock lock(mutex);
    loggers[std::size_t(channel)].push_back(&logger);
    anyLogger = true;
}

void LogSystem::RemoveLogger(Logger& logger)
{
    const std::scoped_lock lock(mutex);
    bool anyLeft = false;
    for (std::vector<Logger*>& listeners : loggers)
    {
        std::erase(listeners, &logger);
        anyLeft |= !listeners.empty();
    }
    anyLogger = anyLeft;
}

ThreadLines::ThreadLines(std::vector<std::string>& lines, LogLevel lowest) : lines(lines), lowest(lowest)
{
    for (const LogChannel channel : kLogChannels)
        LogSystem::AddLogger(channel, *this);
}

ThreadLines::~ThreadLines()
{
    LogSystem::RemoveLogger(*this);
}

void ThreadLines::Write(const sLogLine& line)
{
    if (line.level <= lowest && std::this_thread::get_id() == thread)
        lines.emplace_back(line.text);
}

void LogSystem::Log(LogChannel channel, LogLevel level, const char* format, std::va_list arguments)
{
    if (!anyLogger)
        return;

    const std::string text = Util::FormatList(format, arguments);
    const std::scoped_lock lock(mutex);
    const std::string stamped = Stamp(text);
    for (Logger* logger : loggers[std::size_t(channel)])
        logger->Write({channel, level, text, stamped});
}

} // namespace db

void LogError(LogChannel channel, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    db::LogSystem::Log(channel, db::LogLevel::Error, format, arguments);
    va_end(arguments);
}

void LogInfo(LogChannel channel, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    db::LogSystem::Log(channel, db::LogLevel::Information, format, arguments);
    va_end(arguments);
}
