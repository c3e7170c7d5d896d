#include "sim/scripting/KeyCheck.h"

#include "sim/scripting/LevelResourceContext.h"
#include "sim/scripting/SimRegion.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace Sim
{

bool cCaselessLess::operator()(std::string_view left, std::string_view right) const
{
    const auto byLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) < std::tolower(b); };
    if (std::ranges::lexicographical_compare(left, right, byLetter))
        return true;
    return !std::ranges::lexicographical_compare(right, left, byLetter) && left < right;
}

namespace
{

using KeySet = std::set<std::string, cCaselessLess>;

/// A declared name that ends in '#' stands for the name followed by any whole number, as "SpawnLocation#" does for
/// "SpawnLocation0".
bool Matches(std::string_view declared, std::string_view key)
{
    if (!declared.ends_with('#'))
        return declared == key;
    const std::string_view stem = declared.substr(0, declared.size() - 1);
    if (!key.starts_with(stem) || key.size() == stem.size())
        return false;
    return std::ranges::all_of(key.substr(stem.size()), [](unsigned char letter) { return std::isdigit(letter); });
}

const sKeyDecl* Find(KeyDeclarations declared, std::string_view key)
{
    const auto found = std::ranges::find_if(declared, [&](const sKeyDecl& decl) { return Matches(decl.name, key); });
    return found == declared.end() ? nullptr : &*found;
}

/// "Actions, Name, Next": the declared names in the order that a designer reads a list of them.
std::string Sorted(KeyDeclarations declared)
{
    std::set<std::string_view, cCaselessLess> names;
    for (const sKeyDecl& decl : declared)
        names.insert(decl.name);
    std::string list;
    for (const std::string_view name : names)
        list.append(list.empty() ? "" : ", ").append(name);
    return list;
}

/// "Ticks, TriggerCount, Actions, Next": the declared names in their own order, as the shape of a table.
std::string InOrder(KeyDeclarations declared)
{
    std::string list;
    for (const sKeyDecl& decl : declared)
        list.append(list.empty() ? "" : ", ").append(decl.name);
    return list;
}

/// The table's named keys but for its source line, in order.
KeySet NamedKeys(const LuaObject& table)
{
    KeySet keys;
    for (const sLuaEntry& entry : table.Entries())
        if (entry.key.IsString() && entry.key.AsString() != kSourceKey)
            keys.insert(entry.key.AsString());
    return keys;
}

bool HasPositions(const LuaObject& table)
{
    return std::ranges::any_of(table.Entries(), [](const sLuaEntry& entry) { return entry.key.IsNumber(); });
}

/// The table's own source line, else that of the table around it.
std::string PlaceOf(const LuaObject& table, const std::string& around)
{
    const LuaObject own = table[kSourceKey];
    return own.IsString() ? own.AsString() : around;
}

class cKeyWalk
{
public:
    explicit cKeyWalk(const IsFieldNamed& isNamed) : isNamed(isNamed) {}

    /// `path` names the table inside its entry ("Sequence.Next"), `where` says so in a mistake (" in 'elements'").
    void Table(const LuaObject& table, KeyDeclarations declared, std::string_view kindKey, const std::string& around,
               const std::string& path, const std::string& where)
    {
        // A table that holds itself, at any depth, is walked once.
        if (!walked.insert(table.Identity()).second)
            return;
        // A table inside another that lacks a key that it must give is most likely something else in its place, as an
        // action where a choice of actions belongs: its loader's line says what belongs there, and the keys of the
        // other thing are no more mistakes.
        if (!path.empty() && IsMissingItsKeys(table, declared))
            return;
        const std::string place = PlaceOf(table, around);
        for (const std::string& key : NamedKeys(table))
            if (const sKeyDecl* decl = Find(declared, key))
                Field(table, *decl, key, place, path.empty() ? key : path + "." + key);
            else if (key != kindKey)
                mistakes.push_back(
                    {place, "unknown key '" + key + "'" + where + "; expected one of " + Sorted(declared)});
    }

    std::vector<sKeyMistake> mistakes;

private:
    void Field(const LuaObject& holder, const sKeyDecl& decl, const std::string& key, const std::string& place,
               const std::string& path)
    {
        const LuaObject value = holder[key];
        if (!value.IsTable() || isNamed(holder, key))
            return;
        if (decl.kind == KeyKind::Region)
            return Region(value, place, path);
        if (decl.inner.empty())
            return;
        if (decl.kind == KeyKind::Table)
            return Nested(value, decl.inner, place, path);
        if (decl.kind == KeyKind::List)
            return List(value, decl.inner, place, path);
    }

    void Nested(const LuaObject& table, KeyDeclarations inner, const std::string& place, const std::string& path)
    {
        if (HasPositions(table))
            mistakes.push_back(
                {PlaceOf(table, place), "'" + path + "' must be a table { " + InOrder(inner) + " }, found a list"});
        else
            Table(table, inner, {}, place, path, " in '" + path + "'");
    }

    void List(const LuaObject& list, KeyDeclarations inner, const std::string& place, const std::string& path)
    {
        if (!HasPositions(list) && !NamedKeys(list).empty())
            return mistakes.push_back({PlaceOf(list, place), "'" + path + "' must be a list of tables { { " +
                                                                 InOrder(inner) +
                                                                 " }, ... }, found the keys of one: give it braces "
                                                                 "of its own"});
        for (const sLuaEntry& element : list.Entries())
            if (element.key.IsNumber() && element.value.IsTable())
                Table(element.value, inner, {}, place, path, " in '" + path + "'");
    }

    void Region(const LuaObject& region, const std::string& place, const std::string& path)
    {
        SimRegion::Kind kind = SimRegion::Kind::None;
        region["Type"].As(kind);
        if (const KeyDeclarations keys = SimRegion::KeysOf(kind); !keys.empty())
            Table(region, keys, {}, place, path, " in '" + path + "', " + SimRegion::WordsFor(kind));
    }

    /// Whether its loader named a key of the table that the table must give.
    bool IsMissingItsKeys(const LuaObject& table, KeyDeclarations declared) const
    {
        return std::ranges::any_of(declared, [&](const sKeyDecl& decl) {
            return decl.need == KeyNeed::Required && isNamed(table, std::string(decl.name));
        });
    }

    const IsFieldNamed& isNamed;
    std::set<const void*> walked;
};

} // namespace

std::vector<sKeyMistake> CheckDeclaredKeys(const LuaObject& table, KeyDeclarations declared, std::string_view kindKey,
                                           const std::string& place, const IsFieldNamed& isNamed)
{
    cKeyWalk walk(isNamed);
    walk.Table(table, declared, kindKey, place, "", "");
    return std::move(walk.mistakes);
}

} // namespace Sim
