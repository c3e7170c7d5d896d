#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

/// The pattern matching of the scripts' string functions, with Lua 5.1's patterns and results, that
/// meters its work so that no pattern can hold the game for longer than a script may run.
namespace LuaPattern
{

/// A pattern that cannot be matched; the text is the script's error.
class cPatternError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Counts the steps of the matching and hands them on in batches, to whoever may stop it by throwing.
class cStepMeter
{
public:
    using Charge = void (*)(void* context, std::uint64_t steps);

    cStepMeter(Charge charge, void* context) : charge(charge), context(context) {}

    void Step(std::uint64_t steps = 1)
    {
        pending += steps;
        if (pending >= kBatch)
            Flush();
    }
    void Flush();

private:
    static constexpr std::uint64_t kBatch = 4096;

    Charge charge;
    void* context;
    std::uint64_t pending = 0;
};

struct sCapture
{
    static constexpr std::ptrdiff_t kUnfinished = -1;
    static constexpr std::ptrdiff_t kPosition = -2; ///< "()": the place, not a text.

    std::size_t start = 0;
    std::ptrdiff_t length = kUnfinished;
};

class cMatcher
{
public:
    static constexpr std::size_t kNoMatch = std::string_view::npos;
    static constexpr int kMaxCaptures = 32;

    /// The pattern ends at its first zero byte, as the scripts' patterns always have.
    cMatcher(std::string_view subject, std::string_view pattern, cStepMeter& meter);

    /// Where a match of the pattern's part from `patternStart` that begins at `at` ends; kNoMatch when there is none.
    std::size_t Match(std::size_t at, std::size_t patternStart = 0);

    int CaptureCount() const { return level; }
    const sCapture& Capture(int index) const { return captures[static_cast<std::size_t>(index)]; }
    std::string_view Subject() const { return subject; }
    std::string_view Pattern() const { return pattern; }

private:
    static constexpr std::size_t kGoOn = kNoMatch - 1;

    std::size_t Continue(std::size_t s, std::size_t p);
    std::size_t MatchHere(std::size_t& s, std::size_t& p);
    std::size_t MatchItem(std::size_t& s, std::size_t& p);
    std::size_t MatchEscape(std::size_t s, std::size_t p, bool& handled);
    std::size_t MaxExpand(std::size_t s, std::size_t p, std::size_t itemEnd);
    std::size_t MinExpand(std::size_t s, std::size_t p, std::size_t itemEnd);
    std::size_t StartCapture(std::size_t s, std::size_t p, std::ptrdiff_t what);
    std::size_t EndCapture(std::size_t s, std::size_t p);
    std::size_t MatchBackReference(std::size_t s, char digit);
    std::size_t MatchBalance(std::size_t s, std::size_t p);
    std::size_t MatchFrontier(std::size_t s, std::size_t p);

    std::size_t ItemEnd(std::size_t p) const;
    bool MatchesItem(std::size_t s, std::size_t p, std::size_t itemEnd);
    bool MatchesSet(unsigned char c, std::size_t open, std::size_t close);
    char SubjectAt(std::size_t s) const { return s < subject.size() ? subject[s] : '\0'; }
    char PatternAt(std::size_t p) const { return p < pattern.size() ? pattern[p] : '\0'; }

    std::string_view subject;
    std::string_view pattern;
    cStepMeter& meter;
    int level = 0;
    int depth = 0;
    std::size_t escapeEnd = 0; ///< Where the pattern goes on after the escape that was matched last.
    std::array<sCapture, kMaxCaptures> captures{};
};

/// Where `needle` first occurs in `text` from `from`, comparing byte for byte; npos when nowhere.
std::size_t FindPlain(std::string_view text, std::string_view needle, std::size_t from, cStepMeter& meter);

/// True when the pattern has none of the characters that make it more than plain text.
bool IsPlain(std::string_view pattern);

} // namespace LuaPattern
