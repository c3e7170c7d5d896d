#include "contentbuild/core/TableConstructors.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <utility>
#include <vector>

namespace ContentBuild
{
namespace
{

/// What matters of a token: whether a `{` after it is the argument of a call, `f{ ... }`.
enum class Token
{
    Other,
    /// A name, `)`, `]`, a text or `}`: in a source that compiles, a `{` after one of these is called with.
    EndsCallee,
    OpenBrace,
    CloseBrace,
};

bool IsNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool IsKeyword(std::string_view word)
{
    static constexpr std::array<std::string_view, 21> kKeywords = {
        "and",   "break", "do",  "else", "elseif", "end",    "false", "for",  "function", "if",   "in",
        "local", "nil",   "not", "or",   "repeat", "return", "then",  "true", "until",    "while"};
    return std::ranges::find(kKeywords, word) != kKeywords.end();
}

/// Reads the source one token at a time, skipping space and comments.
class cLexer
{
public:
    explicit cLexer(std::string_view source) : text(source) {}

    /// The next token, which ends at End(); nothing at the end of the source or where it cannot be read.
    std::optional<Token> Next()
    {
        SkipSpaceAndComments();
        if (at >= text.size())
            return std::nullopt;
        const char c = text[at];
        if (c == '"' || c == '\'')
            return ShortString(c) ? std::optional(Token::EndsCallee) : std::nullopt;
        if (c == '[' && LongBracketLevel())
            return LongBracket() ? std::optional(Token::EndsCallee) : std::nullopt;
        if (std::isdigit(static_cast<unsigned char>(c)) ||
            (c == '.' && std::isdigit(static_cast<unsigned char>(Peek(1)))))
            return Number();
        if (IsNameChar(c))
            return Name();
        ++at;
        switch (c)
        {
        case '{':
            return Token::OpenBrace;
        case '}':
            return Token::CloseBrace;
        case ')':
        case ']':
            return Token::EndsCallee;
        default:
            return Token::Other;
        }
    }

    /// Where the last token began and ended.
    std::size_t Start() const { return start; }
    std::size_t End() const { return at; }

private:
    char Peek(std::size_t ahead) const { return at + ahead < text.size() ? text[at + ahead] : '\0'; }

    void SkipSpaceAndComments()
    {
        for (;;)
        {
            while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
                ++at;
            if (!text.substr(at).starts_with("--"))
                break;
            at += 2;
            if (Peek(0) == '[' && LongBracketLevel())
            {
                if (!LongBracket())
                    at = text.size();
            }
            else
                at = std::min(text.find('\n', at), text.size());
        }
        start = at;
    }

    /// At `[`, `[[` or `[==[`: the count of `=` plus one; 0 when no long bracket opens here.
    std::size_t LongBracketLevel() const
    {
        std::size_t equals = 1;
        while (Peek(equals) == '=')
            ++equals;
        return Peek(equals) == '[' ? equals : 0;
    }

    bool LongBracket()
    {
        const std::size_t level = LongBracketLevel();
        const std::string close = "]" + std::string(level - 1, '=') + "]";
        const std::size_t end = text.find(close, at + level + 1);
        at = end == std::string_view::npos ? text.size() : end + close.size();
        return end != std::string_view::npos;
    }

    bool ShortString(char quote)
    {
        for (++at; at < text.size(); ++at)
        {
            if (text[at] == '\\')
                ++at;
            else if (text[at] == quote)
                return ++at, true;
            else if (text[at] == '\n')
                return false;
        }
        return false;
    }

    Token Number()
    {
        while (at < text.size() && (IsNameChar(text[at]) || text[at] == '.' ||
                                    ((text[at] == '+' || text[at] == '-') && (text[at - 1] | 0x20) == 'e')))
            ++at;
        return Token::Other;
    }

    Token Name()
    {
        while (at < text.size() && IsNameChar(text[at]))
            ++at;
        return IsKeyword(text.substr(start, at - start)) ? Token::Other : Token::EndsCallee;
    }

    std::string_view text;
    std::size_t at = 0;
    std::size_t start = 0;
};

} // namespace

std::string PassTablesThrough(std::string_view source, std::string_view function)
{
    std::vector<std::pair<std::size_t, std::string>> insertions; // In the order of the source.
    std::vector<bool> open;                                      // For each open brace, whether it is a call's.
    cLexer lexer(source);
    Token previous = Token::Other;
    std::size_t previousEnd = 0;
    while (const std::optional<Token> token = lexer.Next())
    {
        if (*token == Token::OpenBrace)
        {
            const bool called = previous == Token::EndsCallee || previous == Token::CloseBrace;
            if (called)
                insertions.emplace_back(previousEnd, "("); // On the callee's line: Lua refuses a call's `(` after it.
            insertions.emplace_back(lexer.Start(), std::string(function) + "(");
            open.push_back(called);
        }
        else if (*token == Token::CloseBrace)
        {
            if (open.empty())
                return std::string(source);
            insertions.emplace_back(lexer.End(), open.back() ? "))" : ")");
            open.pop_back();
        }
        previous = *token;
        previousEnd = lexer.End();
    }
    if (!open.empty() || lexer.End() < source.size())
        return std::string(source);

    std::string passed;
    std::size_t copied = 0;
    for (const auto& [offset, text] : insertions)
    {
        passed.append(source.substr(copied, offset - copied)).append(text);
        copied = offset;
    }
    return passed.append(source.substr(copied));
}

} // namespace ContentBuild
