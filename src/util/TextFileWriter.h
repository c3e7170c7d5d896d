#pragma once

#include <string>
#include <string_view>

/// Collects lines in memory and saves them as one file.
class TextFileWriter
{
public:
    explicit TextFileWriter(std::string_view filePath) : path(filePath) {}

    void WriteLine(std::string_view line);
    [[nodiscard]] bool Close() const;

private:
    std::string path;
    std::string text;
};
