#pragma once

#include "util/LogSystem.h"

#include <string>
#include <string_view>
#include <vector>

/// Records what every channel logs while it lives. Read it only while no other thread is logging.
class LogCapture : private db::Logger
{
public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// How many lines hold the text.
    int Count(std::string_view text) const;
    /// The same, for the lines of one channel.
    int Count(LogChannel channel, std::string_view text) const;

    /// All lines as one text, for a failure's message.
    std::string Text() const;

    void Clear();

    std::vector<std::string> lines;
    std::vector<std::string> errors;  ///< Those of the lines that have the error level.
    std::vector<LogChannel> channels; ///< Of each line.

private:
    void Write(const db::sLogLine& line) override;
};
