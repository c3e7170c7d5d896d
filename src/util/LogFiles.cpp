#include "util/LogFiles.h"

#include "util/StringUtil.h"

#include <filesystem>

namespace db
{
namespace
{

void WriteAndFlush(std::FILE* file, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), file);
    std::fflush(file);
}

/// "SND_" becomes "snd.log".
std::string FileNameOf(LogChannel channel)
{
    return Util::ToLowerCopy(Util::Split(GetChannelCode(channel), "_").front()) + ".log";
}

} // namespace

void ConsoleLogger::Write(const sLogLine& line)
{
    WriteAndFlush(line.level == LogLevel::Error ? stderr : stdout, line.stamped);
}

FileLogger::FileLogger(const std::string& hostPath) : file(std::fopen(hostPath.c_str(), "wb"), std::fclose)
{
    if (!file)
        LogError(LogChannel::Game, "Cannot write the log file '%s'", hostPath.c_str());
}

void FileLogger::Write(const sLogLine& line)
{
    if (file)
        WriteAndFlush(file.get(), line.stamped);
}

LogFiles::LogFiles(const std::string& hostFolder)
{
    std::error_code alreadyReportedByTheFiles;
    std::filesystem::create_directories(hostFolder, alreadyReportedByTheFiles);

    Logger& console = *loggers.emplace_back(std::make_unique<ConsoleLogger>());
    for (const LogChannel channel : kLogChannels)
        if (channel != LogChannel::Net)
            LogSystem::AddLogger(channel, console);

    Logger& aggregate = *loggers.emplace_back(std::make_unique<FileLogger>(hostFolder + "/aggregate.log"));
    for (const LogChannel channel : kLogChannels)
    {
        // The network layer registers a console and "net.log" of its own.
        if (channel == LogChannel::Net)
            continue;
        loggers.push_back(std::make_unique<FileLogger>(hostFolder + "/" + FileNameOf(channel)));
        LogSystem::AddLogger(channel, *loggers.back());
        LogSystem::AddLogger(channel, aggregate);
    }
}

LogFiles::~LogFiles()
{
    for (const auto& logger : loggers)
        LogSystem::RemoveLogger(*logger);
}

} // namespace db
