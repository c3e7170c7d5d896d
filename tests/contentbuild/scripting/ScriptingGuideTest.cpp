#include "contentbuild/scripting/ScriptingGuide.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace
{

using Sim::KeyKind;
using Sim::KeyNeed;

std::string Quoted(const std::string& path, std::string_view name)
{
    return "`" + path + std::string(name) + "`";
}

/// Each difference between the keys that the guide gives a kind and those that the kind declares, one line each. A
/// key that holds a table of the same keys as one around it, as a step holds the next, is written without them.
void Compare(std::span<const sGuideKey> guide, Sim::KeyDeclarations declared, const std::string& path,
             const std::string& where, std::vector<std::string>& differences,
             std::vector<const Sim::sKeyDecl*> around = {})
{
    around.push_back(declared.data());
    const auto differ = [&](const std::string& text) { differences.push_back(where + text); };
    std::set<std::string> given;
    for (const sGuideKey& key : guide)
    {
        if (!given.insert(key.name).second)
            differ("the guide gives " + Quoted(path, key.name) + " more than once");
        const auto decl = std::ranges::find(declared, key.name, &Sim::sKeyDecl::name);
        if (decl == declared.end())
        {
            differ("the guide gives " + Quoted(path, key.name) + ", which is not declared");
            continue;
        }
        const bool isRequired = decl->need == KeyNeed::Required;
        if (key.isRequired != isRequired)
            differ(Quoted(path, key.name) + " is declared " + (isRequired ? "required" : "optional") +
                   ", and the guide writes it " + (key.isRequired ? "bold" : "plain"));
        const bool isNested = decl->kind == KeyKind::Table || decl->kind == KeyKind::List;
        const sGuideKey::Holds holds = decl->kind == KeyKind::Table  ? sGuideKey::Holds::Table
                                       : decl->kind == KeyKind::List ? sGuideKey::Holds::List
                                                                     : sGuideKey::Holds::Value;
        const bool isAround = isNested && std::ranges::find(around, decl->inner.data()) != around.end();
        if (isAround && key.holds == sGuideKey::Holds::Value)
            continue;
        if (key.holds != holds)
            differ(Quoted(path, key.name) + (decl->kind == KeyKind::Table ? " is declared one table: write = { KEYS }"
                                             : decl->kind == KeyKind::List
                                                 ? " is declared a list of tables: write of { KEYS }"
                                                 : " is declared no table, and the guide gives it keys"));
        else if (isNested)
            Compare(key.inner, decl->inner, path + key.name + ".", where, differences, around);
        if (decl->kind == KeyKind::Word && key.words.empty())
            differ(Quoted(path, key.name) + " takes words, and the guide lists none in brackets");
    }
    for (const Sim::sKeyDecl& decl : declared)
        if (std::ranges::find(guide, decl.name, &sGuideKey::name) == guide.end())
            differ(Quoted(path, decl.name) + " is declared, and the guide does not give it");
}

std::string KindWords(const sGameKind& kind)
{
    return kind.isCheckpoint ? "the checkpoint" : (kind.isCondition ? "condition '" : "action '") + kind.type + "'";
}

// The guide's tables of actions, conditions and checkpoints, the declarations and the loaders cannot drift apart: every
// kind that the game knows has one row, whose keys are those that it declares.
TEST(ScriptingGuide, EachKindHasOneRowThatGivesTheKeysThatItDeclares)
{
    const std::vector<sGuideRow> rows = ReadScriptingGuide();
    const std::vector<sGameKind> kinds = GameKinds();
    std::vector<std::string> differences;
    for (const sGuideRow& row : rows)
    {
        if (!row.unreadable.empty())
            differences.push_back(PlaceOf(row) + ": the keys do not follow the guide's grammar: " + row.unreadable);
        for (const std::string& type : row.types)
            if (std::ranges::none_of(kinds, [&](const sGameKind& kind) { return Names(row, type, kind); }))
                differences.push_back(PlaceOf(row) + ": '" + type + "' is no " +
                                      (row.isCondition ? "condition that the game knows" : "action type"));
    }
    for (const sGameKind& kind : kinds)
    {
        std::vector<const sGuideRow*> found;
        for (const sGuideRow& row : rows)
            if (std::ranges::any_of(row.types, [&](const std::string& type) { return Names(row, type, kind); }))
                found.push_back(&row);
        if (found.size() != 1)
        {
            std::string lines;
            for (const sGuideRow* row : found)
                lines.append(" ").append(std::to_string(row->line));
            differences.push_back("docs/scripting.md: " + KindWords(kind) + " is in " + std::to_string(found.size()) +
                                  " rows" + (lines.empty() ? "" : ", at lines" + lines));
        }
        if (found.size() == 1)
            Compare(found.front()->keys, kind.keys, "", PlaceOf(*found.front()) + ": " + KindWords(kind) + ": ",
                    differences);
    }
    for (const std::string& difference : differences)
        ADD_FAILURE() << difference;
}

} // namespace
