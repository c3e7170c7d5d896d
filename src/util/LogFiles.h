#pragma once

#include "util/LogSystem.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace db
{

class ConsoleLogger final : public Logger
{
public:
    void Write(const sLogLine& line) override;
};

/// Starts its file anew, and hands each line to the system at once so that a crash loses none.
class FileLogger final : public Logger
{
public:
    explicit FileLogger(const std::string& hostPath);
    void Write(const sLogLine& line) override;

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file;
};

/// While it lives, every channel goes to the console, to a file of its own and to "aggregate.log".
class LogFiles
{
public:
    explicit LogFiles(const std::string& hostFolder);
    ~LogFiles();

private:
    std::vector<std::unique_ptr<Logger>> loggers;
};

} // namespace db
