#pragma once

#include "util/Log.h"

#include <array>
#include <cstdarg>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace db
{

enum class LogLevel
{
    Error = 0,
    Information = 2,
};

inline constexpr std::array kLogChannels{LogChannel::Game,   LogChannel::Load,  LogChannel::Lua,
                                         LogChannel::Render, LogChannel::Sound, LogChannel::AI,
                                         LogChannel::Crash,  LogChannel::UI,    LogChannel::Net};

/// The channel's four characters, such as "GAME".
std::string_view GetChannelCode(LogChannel channel);

struct sLogLine
{
    LogChannel channel;
    LogLevel level;
    std::string_view text;    ///< As the caller gave it.
    std::string_view stamped; ///< With time, thread and line end.
};

/// Receives lines under the log system's lock, so it must not log itself.
class Logger
{
public:
    virtual ~Logger() = default;
    virtual void Write(const sLogLine& line) = 0;
};

/// Hands each line to the loggers of its channel. It owns none of them.
class LogSystem
{
public:
    static void AddLogger(LogChannel channel, Logger& logger);
    static void RemoveLogger(Logger& logger);

    [[gnu::format(printf, 3, 0)]] static void Log(LogChannel channel, LogLevel level, const char* format,
                                                  std::va_list arguments);
};

/// While it lives, keeps the lines that the thread which made it logs on any channel, down to the lowest level that
/// it is given, whether or not the log is on. Lines of other threads are not its business.
class ThreadLines final : public Logger
{
public:
    ThreadLines(std::vector<std::string>& lines, LogLevel lowest);
    ~ThreadLines() override;
    ThreadLines(const ThreadLines&) = delete;
    ThreadLines& operator=(const ThreadLines&) = delete;

private:
    void Write(const sLogLine& line) override;

    std::vector<std::string>& lines;
    const LogLevel lowest;
    const std::thread::id thread = std::this_thread::get_id();
};

} // namespace db
