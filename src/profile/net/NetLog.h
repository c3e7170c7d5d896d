#pragma once

#include <array>
#include <cstdarg>
#include <cstddef>
#include <string_view>

namespace Net
{

/// One line on the network's log channel.
[[gnu::format(printf, 1, 2)]] void NetLog(const char* format, ...);

/// Text built piece by piece in a fixed buffer: a piece that does not fit is cut where the buffer ends.
template <std::size_t Capacity>
class cLineBuffer
{
public:
    [[gnu::format(printf, 2, 3)]] void Append(const char* format, ...);
    void Clear()
    {
        length = 0;
        text[0] = '\0';
    }

    const char* c_str() const { return text.data(); }
    std::string_view View() const { return {text.data(), length}; }

private:
    std::array<char, Capacity> text{};
    std::size_t length = 0;
};

/// The shared part of `cLineBuffer::Append`: returns the new length.
[[gnu::format(printf, 4, 0)]] std::size_t AppendFormatted(char* text, std::size_t capacity, std::size_t length,
                                                          const char* format, std::va_list arguments);

template <std::size_t Capacity>
void cLineBuffer<Capacity>::Append(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    length = AppendFormatted(text.data(), Capacity, length, format, arguments);
    va_end(arguments);
}

} // namespace Net
