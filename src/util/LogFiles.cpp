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

constexpr std::string_view kDroppedLine = " is full: the rest of this run is dropped.\n";

/// "SND_" becomes "snd.log".
std::string FileNameOf(LogChannel channel)
{
    return Util::ToLowerCopy(Util::Split(GetChannelCode(channel), "_").front()) + ".log";
}

} // namespace

void CappedStream::Write(std::string_view stamped)
{
    if (dropping)
        return;
    if (stamped.size() <= room)
    {
        room -= stamped.size();
        WriteAndFlush(stream, stamped);
        return;
    }
    dropping = true;
    const std::string_view stamp = stamped.substr(0, stamped.find(") ") + 2);
    WriteAndFlush(stream, std::string(stamp).append(name).append(kDroppedLine));
}

void ConsoleLogger::Write(const sLogLine& line)
{
    (errorsToStderr && line.level == LogLevel::Error ? errors : out).Write(line.stamped);
}

FileLogger::FileLogger(const std::string& hostPath, std::uint64_t cap)
    : file(std::fopen(hostPath.c_str(), "wb"), std::fclose), capped(file.get(), cap, "The log file")
{
    if (!file)
        LogError(LogChannel::Game, "Cannot write the log file '%s'", hostPath.c_str());
}

void FileLogger::Write(const sLogLine& line)
{
    if (file)
        capped.Write(line.stamped);
}

LogFiles::LogFiles(const std::string& hostFolder, std::uint64_t fileCap)
{
    std::error_code alreadyReportedByTheFiles;
    std::filesystem::create_directories(hostFolder, alreadyReportedByTheFiles);

    Logger& console = *loggers.emplace_back(std::make_unique<ConsoleLogger>(true, fileCap));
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
