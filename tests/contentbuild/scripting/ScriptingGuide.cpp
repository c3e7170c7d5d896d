#include "contentbuild/scripting/ScriptingGuide.h"

#include "sim/scripting/Checkpoint.h"
#include "sim/scripting/SimActionFactory.h"
#include "sim/scripting/SimRegion.h"
#include "sim/stategraph/nodes/NodeRegistries.h"
#include "support/Folders.h"
#include "util/HashedString.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace
{

constexpr std::string_view kGuide = "docs/scripting.md";

/// Reads a KEYS cell by the guide's grammar: keys in backticks, bold when required, separated by ", ", " or ",
/// " and " or " with ", each followed by a default (` = ...`), its words or a note in brackets, or the keys of the
/// table (` = { ... }`) or of each table of the list (` of { ... }`) that it holds.
class cKeysReader
{
public:
    explicit cKeysReader(std::string_view text) : text(text) {}

    std::vector<sGuideKey> ReadAll()
    {
        std::vector<sGuideKey> keys = Keys();
        if (failure.empty() && at < text.size())
            Fail("unexpected text");
        return keys;
    }

    std::string failure;

private:
    static constexpr std::string_view kSeparators[] = {", ", " or ", " and ", " with "};

    std::vector<sGuideKey> Keys()
    {
        std::vector<sGuideKey> keys;
        SkipSpaces();
        while (failure.empty() && at < text.size() && text[at] != '}')
        {
            keys.push_back(Key());
            if (!failure.empty() || at >= text.size() || AtClosingBrace())
                break;
            if (!Separator())
                Fail("a separator after `" + keys.back().name + "`");
        }
        SkipSpaces();
        return keys;
    }

    sGuideKey Key()
    {
        sGuideKey key;
        key.isRequired = Eat("**");
        const std::size_t close = text.find('`', at + 1);
        if (!Eat("`") || close == std::string_view::npos)
        {
            Fail("a key in backticks");
            return key;
        }
        key.name = std::string(text.substr(at, close - at));
        at = close + 1;
        if (key.isRequired && !Eat("**"))
            Fail("the end of the bold `" + key.name + "`");
        while (failure.empty() && Suffix(key))
        {
        }
        return key;
    }

    bool Suffix(sGuideKey& key)
    {
        if (Eat(" of {"))
            return Nested(key, sGuideKey::Holds::List);
        if (text.substr(at).starts_with(" = {") && BracesHoldKeys())
        {
            Eat(" = {");
            return Nested(key, sGuideKey::Holds::Table);
        }
        if (Eat(" = "))
            return SkipDefault(), true;
        if (Eat(" ("))
            return Bracketed(key), true;
        return false;
    }

    bool Nested(sGuideKey& key, sGuideKey::Holds holds)
    {
        key.holds = holds;
        key.inner = Keys();
        if (!Eat("}"))
            Fail("the '}' that ends the keys of `" + key.name + "`");
        return true;
    }

    /// Whether the braces that follow hold keys rather than a default such as { 0, 0 }.
    bool BracesHoldKeys() const
    {
        int depth = 0;
        for (std::size_t index = at + 3; index < text.size(); ++index)
        {
            depth += text[index] == '{' ? 1 : text[index] == '}' ? -1 : 0;
            if (depth == 0 && text[index] == '}')
                return false;
            if (text[index] == '`')
                return true;
        }
        return false;
    }

    /// A default runs up to the next separator, bracket or closing brace at its own depth.
    void SkipDefault()
    {
        int depth = 0;
        for (; at < text.size(); ++at)
        {
            const char letter = text[at];
            if (depth == 0 && (letter == '}' || AtSeparator() || text.substr(at).starts_with(" (")))
                return;
            depth += letter == '{' || letter == '(' ? 1 : letter == '}' || letter == ')' ? -1 : 0;
        }
    }

    /// The words that the key takes, in backticks, or a note without any.
    void Bracketed(sGuideKey& key)
    {
        const std::size_t close = text.find(')', at);
        if (close == std::string_view::npos)
            return Fail("the ')' after `" + key.name + "`");
        const std::string_view inside = text.substr(at, close - at);
        for (std::size_t open = inside.find('`'); open != std::string_view::npos;)
        {
            const std::size_t end = inside.find('`', open + 1);
            if (end == std::string_view::npos)
                return Fail("the end of a word of `" + key.name + "`");
            key.words.emplace_back(inside.substr(open + 1, end - open - 1));
            open = inside.find('`', end + 1);
        }
        at = close + 1;
    }

    bool AtSeparator() const
    {
        for (const std::string_view separator : kSeparators)
            if (text.substr(at).starts_with(separator))
                return true;
        return false;
    }

    bool Separator()
    {
        for (const std::string_view separator : kSeparators)
            if (Eat(separator))
                return true;
        return false;
    }

    bool AtClosingBrace()
    {
        std::size_t next = at;
        while (next < text.size() && text[next] == ' ')
            ++next;
        if (next < text.size() && text[next] == '}')
            at = next;
        return next < text.size() && text[next] == '}';
    }

    void SkipSpaces()
    {
        while (at < text.size() && text[at] == ' ')
            ++at;
    }

    bool Eat(std::string_view expected)
    {
        if (!text.substr(at).starts_with(expected))
            return false;
        at += expected.size();
        return true;
    }

    void Fail(const std::string& expected)
    {
        if (failure.empty())
            failure = "expected " + expected + " at \"" + std::string(text.substr(at, 30)) + "\"";
    }

    std::string_view text;
    std::size_t at = 0;
};

std::string Trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return std::string(text);
}

/// The cells of a row of a table, "| a | b | c |", of which the last takes any '|' that the others leave.
std::vector<std::string> CellsOf(const std::string& line)
{
    std::vector<std::string> cells;
    std::size_t start = 1;
    for (int cell = 0; cell < 2; ++cell)
    {
        const std::size_t end = line.find('|', start);
        if (end == std::string::npos)
            return cells;
        cells.push_back(Trimmed(std::string_view(line).substr(start, end - start)));
        start = end + 1;
    }
    const std::size_t last = line.rfind('|');
    cells.push_back(Trimmed(std::string_view(line).substr(start, last > start ? last - start : 0)));
    return cells;
}

/// The names in backticks, and the numbers outside them.
std::vector<std::string> TypesOf(const std::string& cell)
{
    std::vector<std::string> types;
    for (std::size_t at = 0; at < cell.size();)
    {
        if (cell[at] == '`')
        {
            const std::size_t end = cell.find('`', at + 1);
            types.push_back(cell.substr(at + 1, end - at - 1));
            at = end == std::string::npos ? end : end + 1;
        }
        else if (std::isdigit(static_cast<unsigned char>(cell[at])))
        {
            const std::size_t end = cell.find_first_not_of("0123456789", at);
            types.push_back(cell.substr(at, end - at));
            at = end;
        }
        else
            ++at;
    }
    return types;
}

} // namespace

std::vector<sGuideRow> ReadScriptingGuide()
{
    std::ifstream file(std::filesystem::path(ContentFolder()).parent_path() / kGuide);
    if (!file)
        throw std::runtime_error("cannot read " + std::string(kGuide));
    std::vector<sGuideRow> rows;
    std::string line;
    std::string previous;
    bool isInTable = false;
    bool isConditions = false;
    for (int number = 1; std::getline(file, line); ++number, previous = line)
    {
        if (line.starts_with("|---"))
        {
            const std::vector<std::string> header = CellsOf(previous);
            isInTable = header.size() == 3 && header[1] == "Keys";
            isConditions = isInTable && header[0] == "`type`";
            continue;
        }
        if (!line.starts_with("| "))
        {
            isInTable = false;
            continue;
        }
        const std::vector<std::string> cells = CellsOf(line);
        if (!isInTable || cells.size() < 2)
            continue;
        sGuideRow& row = rows.emplace_back();
        row.line = number;
        row.isCondition = isConditions;
        row.types = TypesOf(cells[0]);
        row.isCheckpoint = !isConditions && row.types == std::vector<std::string>{"checkpoint"};
        cKeysReader reader(cells[1]);
        row.keys = reader.ReadAll();
        row.unreadable = reader.failure;
    }
    return rows;
}

std::string PlaceOf(const sGuideRow& row)
{
    return std::string(kGuide) + ":" + std::to_string(row.line);
}

std::vector<sGameKind> GameKinds()
{
    std::vector<sGameKind> kinds;
    {
        const Sim::cTovakActionFactory actions;
        for (const Sim::sRegisteredKind& kind : actions.Kinds())
            kinds.push_back({kind.key, kind.keys});
    }
    Sim::cNodeRegistries nodes;
    Sim::RegisterLogicNodes(nodes);
    Sim::RegisterQueryNodes(nodes);
    Sim::RegisterSelectorNodes(nodes);
    Sim::RegisterInputNodes(nodes);
    Sim::RegisterWorldNodes(nodes);
    const auto addNodes = [&]<class T>(const T*, NodeValue value) {
        for (const Sim::sRegisteredKind& kind : nodes.Kinds<T>())
            kinds.push_back({kind.key, kind.keys, true, value});
    };
    addNodes(static_cast<const bool*>(nullptr), NodeValue::YesNo);
    addNodes(static_cast<const int*>(nullptr), NodeValue::Whole);
    addNodes(static_cast<const float*>(nullptr), NodeValue::Number);
    addNodes(static_cast<const Vect2*>(nullptr), NodeValue::Point);
    addNodes(static_cast<const SimRegion*>(nullptr), NodeValue::Region);
    sGameKind& checkpoint = kinds.emplace_back();
    checkpoint.type = "checkpoint";
    checkpoint.isCheckpoint = true;
    checkpoint.keys = Sim::KeysOf<Sim::Checkpoint>();
    return kinds;
}

bool Names(const sGuideRow& row, const std::string& type, const sGameKind& kind)
{
    if (row.isCondition != kind.isCondition || row.isCheckpoint != kind.isCheckpoint)
        return false;
    return cHashedString(type) == cHashedString(kind.type);
}
