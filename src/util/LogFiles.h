#pragma once

#include "util/LogSystem.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace db
{

/// What one log file, or one console stream, may take in a run; a script that prints without end must not fill the
/// disc.
inline constexpr std::uint64_t kLogFileCap = std::uint64_t{64} << 20;

/// A stream that takes lines up to its cap, then one line saying that the rest is dropped, and nothing more. It does
/// not own the stream. Its name, such as "The log file", begins that line.
class CappedStream
{
public:
    CappedStream(std::FILE* stream, std::uint64_t cap, std::string_view name) : stream(stream), room(cap), name(name) {}
    void Write(std::string_view stamped);

private:
    std::FILE* stream;
    std::uint64_t room;
    std::string_view name;
    bool dropping = false;
};

/// Standard output, and standard error for errors; each stream has the cap of a log file.
class ConsoleLogger final : public Logger
{
public:
    /// Errors go to standard error unless `errorsToStderr` is false, for a channel whose every line has the error
    /// level by rule, though few of them report a failure.
    explicit ConsoleLogger(bool errorsToStderr = true, std::uint64_t cap = kLogFileCap)
        : errorsToStderr(errorsToStderr), out(stdout, cap, "Standard output"), errors(stderr, cap, "Standard error")
    {
    }
    void Write(const sLogLine& line) override;

private:
    bool errorsToStderr;
    CappedStream out;
    CappedStream errors;
};

/// Starts its file anew, and hands each line to the system at once so that a crash loses none.
class FileLogger final : public Logger
{
public:
    explicit FileLogger(const std::string& hostPath, std::uint64_t cap = kLogFileCap);
    void Write(const sLogLine& line) override;

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file;
    CappedStream capped;
};

/// While it lives, every channel goes to the console, to a file of its own and to "aggregate.log", each with the cap.
class LogFiles
{
public:
    explicit LogFiles(const std::string& hostFolder, std::uint64_t fileCap = kLogFileCap);
    ~LogFiles();

private:
    std::vector<std::unique_ptr<Logger>> loggers;
};

} // namespace db
