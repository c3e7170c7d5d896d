#include "support/LogCapture.h"

#include <algorithm>

LogCapture::LogCapture()
{
    for (const LogChannel channel : db::kLogChannels)
        db::LogSystem::AddLogger(channel, *this);
}

LogCapture::~LogCapture()
{
    db::LogSystem::RemoveLogger(*this);
}

int LogCapture::Count(std::string_view text) const
{
    return int(std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

int LogCapture::Count(LogChannel channel, std::string_view text) const
{
    int count = 0;
    for (std::size_t index = 0; index < lines.size(); ++index)
        count += channels[index] == channel && lines[index].find(text) != std::string::npos;
    return count;
}

std::string LogCapture::Text() const
{
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

void LogCapture::Clear()
{
    lines.clear();
    errors.clear();
    channels.clear();
}

void LogCapture::Write(const db::sLogLine& line)
{
    lines.emplace_back(line.text);
    channels.push_back(line.channel);
    if (line.level == db::LogLevel::Error)
        errors.emplace_back(line.text);
}
