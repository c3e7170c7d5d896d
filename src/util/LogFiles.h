#pragma once

#include "util/LogSystem.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace db
{

class ConsoleLogger final : public Logger
{
public:
    /// Errors go to standard error unless `errorsToStderr` is false, for a channel whose every line has the error
    /// level by rule, though few of them report a failure.
    explicit ConsoleLogger(bool errorsToStderr = true) : errorsToStderr(errorsToStderr) {}
    void Write(const sLogLine& line) override;

private:
    bool errorsToStderr;
};

/// What one log file may take in a run; a script that prints without end must not fill the disc.
inline constexpr std::uint64_t kLogFileCap = std::uint64_t{64} << 20;

/// Starts its file anew, and hands each line to the system at once so that a crash loses none. Past its cap it
/// writes one line saying so, and nothing more.
class FileLogger final : public Logger
{
public:
    explicit FileLogger(const std::string& hostPath, std::uint64_t cap = kLogFileCap);
    void Write(const sLogLine& line) override;

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file;
    std::uint64_t room;
    bool dropping = false;
};

/// While it lives, every channel goes to the console, to a file of its own and to "aggregate.log".
class LogFiles
{
public:
    explicit LogFiles(const std::string& hostFolder, std::uint64_t fileCap = kLogFileCap);
    ~LogFiles();

private:
    std::vector<std::unique_ptr<Logger>> loggers;
};

} // namespace db
