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
    WriteAndFlush(errorsToStderr && line.level == LogLevel::Error ? stderr : stdout, line.stamped);
}

FileLogger::FileLogger(const std::string& hostPath, std::uint64_t cap)
    : file(std::fopen(hostPath.c_str(), "wb"), std::fclose), room(cap)
{
    if (!file)
        LogError(LogChannel::Game, "Cannot write the log file '%s'", hostPath.c_str());
}

void FileLogger::Write(const sLogLine& line)
{
    if (!file || dropping)
        return;
    if (line.stamped.size() <= room)
    {
        room -= line.stamped.size();
        WriteAndFlush(file.get(), line.stamped);
        return;
    }
    dropping = true;
    const std::string_view stamp = line.stamped.substr(0, line.stamped.find(") ") + 2);
    WriteAndFlush(file.get(), std::string(stamp) + "The log file is full: the rest of this run is dropped.\r\n");
}

LogFiles::LogFiles(const std::string& hostFolder, std::uint64_t fileCap)
{
    std::error_code alreadyReportedByTheFiles;
    std::filesystem::create_directories(hostFolder, alreadyReportedByTheFiles);

    Logger& console = *loggers.emplace_back(std::make_unique<ConsoleLogger>());
    for (const LogChannel channel : kLogChannels)
        if (channel != LogChannel::Net)
            LogSystem::AddLogger(channel, console);

    Logger& aggregate = *loggers.emplace_back(std::make_unique<FileLogger>(hostFolder + "/aggregate.log", fileCap));
    for (const LogChannel channel : kLogChannels)
    {
        // The network layer registers a console and "net.log" of its own.
        if (channel == LogChannel::Net)
            continue;
        loggers.push_back(std::make_unique<FileLogger>(hostFolder + "/" + FileNameOf(channel), fileCap));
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
