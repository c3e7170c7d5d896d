#include "util/LuaPattern.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

namespace LuaPattern
{
namespace
{

constexpr char kEscape = '%';
constexpr std::string_view kSpecials = "^$*+?.([%-";
/// Each level is one quantifier, capture or optional item of the pattern; a C stack bears far more.
constexpr int kMaxDepth = 200;

bool MatchesClass(unsigned char c, char name)
{
    bool matches = false;
    switch (std::tolower(static_cast<unsigned char>(name)))
    {
    case 'a':
        matches = std::isalpha(c) != 0;
        break;
    case 'c':
        matches = std::iscntrl(c) != 0;
        break;
    case 'd':
        matches = std::isdigit(c) != 0;
        break;
    case 'l':
        matches = std::islower(c) != 0;
        break;
    case 'p':
        matches = std::ispunct(c) != 0;
        break;
    case 's':
        matches = std::isspace(c) != 0;
        break;
    case 'u':
        matches = std::isupper(c) != 0;
        break;
    case 'w':
        matches = std::isalnum(c) != 0;
        break;
    case 'x':
        matches = std::isxdigit(c) != 0;
        break;
    case 'z':
        matches = c == 0;
        break;
    default:
        return static_cast<unsigned char>(name) == c;
    }
    return std::isupper(static_cast<unsigned char>(name)) ? !matches : matches;
}

/// Counts the nesting of the matcher, which only a pattern of absurd length could take far.
class cDepthGuard
{
public:
    explicit cDepthGuard(int& depth) : depth(depth)
    {
        if (++depth > kMaxDepth)
            throw cPatternError("pattern too complex");
    }
    ~cDepthGuard() { --depth; }
    cDepthGuard(const cDepthGuard&) = delete;
    cDepthGuard& operator=(const cDepthGuard&) = delete;

private:
    int& depth;
};

} // namespace

void cStepMeter::Flush()
{
    const std::uint64_t steps = std::exchange(pending, 0);
    if (steps > 0)
        charge(context, steps);
}

cMatcher::cMatcher(std::string_view subject, std::string_view pattern, cStepMeter& meter)
    : subject(subject), pattern(pattern.substr(0, pattern.find('\0'))), meter(meter)
{
}

std::size_t cMatcher::Match(std::size_t at, std::size_t patternStart)
{
    level = 0;
    depth = 0;
    return Continue(at, patternStart);
}

/// Matches the rest of the pattern from `p` against the subject from `s`.
std::size_t cMatcher::Continue(std::size_t s, std::size_t p)
{
    const cDepthGuard guard(depth);
    for (;;)
    {
        meter.Step();
        if (p == pattern.size())
            return s;
        if (const std::size_t end = MatchHere(s, p); end != kGoOn)
            return end;
    }
}

/// Matches one item, and either moves `s` and `p` past it (kGoOn) or gives the end of the whole match.
std::size_t cMatcher::MatchHere(std::size_t& s, std::size_t& p)
{
    switch (pattern[p])
    {
    case '(':
        if (PatternAt(p + 1) == ')')
            return StartCapture(s, p + 2, sCapture::kPosition);
        return StartCapture(s, p + 1, sCapture::kUnfinished);
    case ')':
        return EndCapture(s, p + 1);
    case '$':
        if (p + 1 == pattern.size())
            return s == subject.size() ? s : kNoMatch;
        break;
    case kEscape: {
        bool handled = false;
        const std::size_t next = MatchEscape(s, p, handled);
        if (!handled)
            break;
        s = next;
        p = escapeEnd;
        return next == kNoMatch ? kNoMatch : kGoOn;
    }
    default:
        break;
    }
    return MatchItem(s, p);
}

/// A single-character item with its quantifier, if any.
std::size_t cMatcher::MatchItem(std::size_t& s, std::size_t& p)
{
    const std::size_t itemEnd = ItemEnd(p);
    const bool matches = s < subject.size() && MatchesItem(s, p, itemEnd);
    switch (PatternAt(itemEnd))
    {
    case '?':
        if (matches)
            if (const std::size_t end = Continue(s + 1, itemEnd + 1); end != kNoMatch)
                return end;
        p = itemEnd + 1;
        return kGoOn;
    case '*':
        return MaxExpand(s, p, itemEnd);
    case '+':
        return matches ? MaxExpand(s + 1, p, itemEnd) : kNoMatch;
    case '-':
        return MinExpand(s, p, itemEnd);
    default:
        if (!matches)
            return kNoMatch;
        ++s;
        p = itemEnd;
        return kGoOn;
    }
}

/// The items "%b", "%f" and back references, which set `escapeEnd`; any other escape is a class of characters.
std::size_t cMatcher::MatchEscape(std::size_t s, std::size_t p, bool& handled)
{
    const char kind = PatternAt(p + 1);
    handled = true;
    if (kind == 'b')
    {
        escapeEnd = p + 4;
        return MatchBalance(s, p + 2);
    }
    if (kind == 'f')
        return MatchFrontier(s, p + 2);
    if (std::isdigit(static_cast<unsigned char>(kind)))
    {
        escapeEnd = p + 2;
        return MatchBackReference(s, kind);
    }
    handled = false;
    return kNoMatch;
}

/// Takes as many as it can, then gives them back one by one until the rest matches.
std::size_t cMatcher::MaxExpand(std::size_t s, std::size_t p, std::size_t itemEnd)
{
    std::size_t count = 0;
    while (s + count < subject.size() && MatchesItem(s + count, p, itemEnd))
    {
        meter.Step();
        ++count;
    }
    for (;; --count)
    {
        if (const std::size_t end = Continue(s + count, itemEnd + 1); end != kNoMatch)
            return end;
        if (count == 0)
            return kNoMatch;
    }
}

/// Takes one more only while the rest does not match.
std::size_t cMatcher::MinExpand(std::size_t s, std::size_t p, std::size_t itemEnd)
{
    for (;; ++s)
    {
        if (const std::size_t end = Continue(s, itemEnd + 1); end != kNoMatch)
            return end;
        if (s >= subject.size() || !MatchesItem(s, p, itemEnd))
            return kNoMatch;
    }
}

std::size_t cMatcher::StartCapture(std::size_t s, std::size_t p, std::ptrdiff_t what)
{
    if (level >= kMaxCaptures)
        throw cPatternError("too many captures");
    captures[static_cast<std::size_t>(level++)] = {s, what};
    const std::size_t end = Continue(s, p);
    if (end == kNoMatch)
        --level;
    return end;
}

std::size_t cMatcher::EndCapture(std::size_t s, std::size_t p)
{
    int open = level - 1;
    while (open >= 0 && captures[static_cast<std::size_t>(open)].length != sCapture::kUnfinished)
        --open;
    if (open < 0)
        throw cPatternError("invalid pattern capture");
    sCapture& capture = captures[static_cast<std::size_t>(open)];
    capture.length = static_cast<std::ptrdiff_t>(s - capture.start);
    const std::size_t end = Continue(s, p);
    if (end == kNoMatch)
        capture.length = sCapture::kUnfinished;
    return end;
}

std::size_t cMatcher::MatchBackReference(std::size_t s, char digit)
{
    const int index = digit - '1';
    if (index < 0 || index >= level || Capture(index).length == sCapture::kUnfinished)
        throw cPatternError("invalid capture index");
    const sCapture& capture = Capture(index);
    // A position has no text, and so nothing can repeat it.
    if (capture.length < 0 || subject.size() - s < static_cast<std::size_t>(capture.length))
        return kNoMatch;
    const auto length = static_cast<std::size_t>(capture.length);
    meter.Step(length);
    return subject.compare(s, length, subject.substr(capture.start, length)) == 0 ? s + length : kNoMatch;
}

/// "%bxy": from an x to the y that balances it.
std::size_t cMatcher::MatchBalance(std::size_t s, std::size_t p)
{
    if (p + 1 >= pattern.size())
        throw cPatternError("unbalanced pattern");
    const char open = pattern[p];
    const char close = pattern[p + 1];
    if (s >= subject.size() || subject[s] != open)
        return kNoMatch;
    for (int unclosed = 1; ++s < subject.size();)
    {
        meter.Step();
        if (subject[s] == close)
        {
            if (--unclosed == 0)
                return s + 1;
        }
        else if (subject[s] == open)
            ++unclosed;
    }
    return kNoMatch;
}

/// "%f[set]": where the character before is not in the set and the one at `s` is; the ends count as zero bytes.
std::size_t cMatcher::MatchFrontier(std::size_t s, std::size_t p)
{
    if (PatternAt(p) != '[')
        throw cPatternError("missing '[' after '%f' in pattern");
    escapeEnd = ItemEnd(p);
    const auto before = static_cast<unsigned char>(s == 0 ? '\0' : subject[s - 1]);
    const auto at = static_cast<unsigned char>(SubjectAt(s));
    if (MatchesSet(before, p, escapeEnd - 1) || !MatchesSet(at, p, escapeEnd - 1))
        return kNoMatch;
    return s;
}

/// Just past the single-character item at `p`: a character, an escape or a set.
std::size_t cMatcher::ItemEnd(std::size_t p) const
{
    const char first = pattern[p++];
    if (first == kEscape)
    {
        if (p >= pattern.size())
            throw cPatternError("malformed pattern (ends with '%')");
        return p + 1;
    }
    if (first != '[')
        return p;
    if (PatternAt(p) == '^')
        ++p;
    // The first character is a member even when it is "]".
    do
    {
        if (p >= pattern.size())
            throw cPatternError("malformed pattern (missing ']')");
        if (pattern[p++] == kEscape && p < pattern.size())
            ++p;
    } while (PatternAt(p) != ']');
    return p + 1;
}

bool cMatcher::MatchesItem(std::size_t s, std::size_t p, std::size_t itemEnd)
{
    const auto c = static_cast<unsigned char>(subject[s]);
    switch (pattern[p])
    {
    case '.':
        return true;
    case kEscape:
        return MatchesClass(c, pattern[p + 1]);
    case '[':
        return MatchesSet(c, p, itemEnd - 1);
    default:
        return static_cast<unsigned char>(pattern[p]) == c;
    }
}

/// Whether `c` is in the set that runs from the "[" at `open` to the "]" at `close`.
bool cMatcher::MatchesSet(unsigned char c, std::size_t open, std::size_t close)
{
    std::size_t p = open + 1;
    const bool complement = pattern[p] == '^';
    if (complement)
        ++p;
    for (; p < close; ++p)
    {
        meter.Step();
        const auto member = static_cast<unsigned char>(pattern[p]);
        if (member == kEscape)
        {
            if (MatchesClass(c, pattern[++p]))
                return !complement;
        }
        else if (PatternAt(p + 1) == '-' && p + 2 < close)
        {
            if (member <= c && c <= static_cast<unsigned char>(pattern[p + 2]))
                return !complement;
            p += 2;
        }
        else if (member == c)
            return !complement;
    }
    return complement;
}

std::size_t FindPlain(std::string_view text, std::string_view needle, std::size_t from, cStepMeter& meter)
{
    if (needle.empty())
        return from;
    for (std::size_t at = from; at < text.size() && text.size() - at >= needle.size(); ++at)
    {
        const auto* first = static_cast<const char*>(
            std::memchr(text.data() + at, needle.front(), text.size() - needle.size() + 1 - at));
        if (!first)
            break;
        at = static_cast<std::size_t>(first - text.data());
        const auto differs = std::mismatch(needle.begin() + 1, needle.end(), text.begin() + at + 1).first;
        meter.Step(1 + static_cast<std::uint64_t>(differs - needle.begin()));
        if (differs == needle.end())
            return at;
    }
    return std::string_view::npos;
}

bool IsPlain(std::string_view pattern)
{
    return pattern.substr(0, pattern.find('\0')).find_first_of(kSpecials) == std::string_view::npos;
}

} // namespace LuaPattern
