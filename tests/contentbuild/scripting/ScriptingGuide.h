#pragma once

#include "sim/scripting/KeyDeclarations.h"

#include <string>
#include <vector>

/// A key of a row of docs/scripting.md's tables of actions, conditions and checkpoints, as its KEYS cell gives it.
struct sGuideKey
{
    enum class Holds
    {
        Value,
        Table, ///< `name` = { KEYS }
        List,  ///< `name` of { KEYS }
    };

    std::string name;
    bool isRequired = false; ///< Written bold.
    Holds holds = Holds::Value;
    std::vector<sGuideKey> inner;   ///< The keys of the table, or of each table of the list, that it holds.
    std::vector<std::string> words; ///< The words that it takes, in the guide's order.
};

/// One row of those tables: `| TYPES | KEYS | DOES |`.
struct sGuideRow
{
    int line = 0;
    bool isCondition = false; ///< In a table of conditions, whose first column is `type`.
    bool isCheckpoint = false;
    std::vector<std::string> types; ///< The type names and, for conditions, the numbers, as written.
    std::vector<sGuideKey> keys;
    std::string unreadable; ///< Why the KEYS cell does not follow the guide's grammar; empty when it does.
};

/// The rows of every table of docs/scripting.md whose second column is "Keys".
std::vector<sGuideRow> ReadScriptingGuide();

/// "docs/scripting.md:123", where the row stands.
std::string PlaceOf(const sGuideRow& row);

/// What a kind of condition node gives, by the factory that knows it.
enum class NodeValue
{
    YesNo,
    Whole,
    Number,
    Point,
    Region,
};

/// A kind that the game registers, or the checkpoint.
struct sGameKind
{
    std::string type; ///< As registered: "releasegrapplee", "constant", "28", "checkpoint".
    Sim::KeyDeclarations keys;
    bool isCondition = false;
    NodeValue value = NodeValue::YesNo; ///< A condition's.
    bool isCheckpoint = false;
};

/// Every kind of action and condition node that the game registers, and the checkpoint.
std::vector<sGameKind> GameKinds();

/// Whether the guide's type names the kind: a name in any case of letters, a number as it stands.
bool Names(const sGuideRow& row, const std::string& type, const sGameKind& kind);
