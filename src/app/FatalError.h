#pragma once

#include <stdexcept>
#include <string>

/// The reason that a fatal error gives when the log would say more.
inline constexpr const char* kSeeTheLog = "Start the game with -enablelog to see why.";

/// The program cannot go on. Whatever has started is shut down before the player is told.
class cFatalError : public std::runtime_error
{
public:
    /// The message box shows `text`; the terminal also gets the `reason`.
    explicit cFatalError(const std::string& text, std::string reason = {})
        : std::runtime_error(text), reason(std::move(reason))
    {
    }

    std::string reason;
};
