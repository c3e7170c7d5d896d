#include "profile/net/NetLog.h"

#include "util/LogSystem.h"

#include <algorithm>
#include <cstdio>

namespace Net
{

void NetLog(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    db::LogSystem::Log(LogChannel::Net, db::LogLevel::Information, format, arguments);
    va_end(arguments);
}

std::size_t AppendFormatted(char* text, std::size_t capacity, std::size_t length, const char* format,
                            std::va_list arguments)
{
    if (length + 1 >= capacity)
        return length;
    const int written = std::vsnprintf(text + length, capacity - length, format, arguments);
    if (written < 0)
        return length;
    return std::min(length + static_cast<std::size_t>(written), capacity - 1);
}

} // namespace Net
