#pragma once

#include "sim/core/ResourceHandle.h"
#include "sim/scripting/LevelResourceContext.h"
#include "sim/scripting/SimAction.h"
#include "sim/stategraph/Condition.h"
#include "util/LuaObject.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Sim
{

/// The table of an action that is being loaded. Failure is sticky, so `SimAction::Load` is a plain run of reads.
class ActionKeys
{
public:
    ActionKeys(LuaObject table, const LevelResourceContext& context) : lua(std::move(table)), level(context) {}
    ActionKeys(const ActionKeys&) = delete;
    ActionKeys& operator=(const ActionKeys&) = delete;

    /// The keys of a nested table; their failure is this action's failure.
    ActionKeys In(LuaObject table) { return ActionKeys(std::move(table), *this); }

    /// Reads anything that `LuaObject::As` accepts. An absent key gives false and leaves the default, except that a
    /// hash becomes 0.
    template <class T>
    bool Read(sLuaKey key, T& field)
    {
        return lua.Get(key, field);
    }

    /// Whether the key is given.
    bool Has(sLuaKey key) const { return lua.Has(key); }

    /// These two fail the action when the key is present and does not load.
    bool Read(sLuaKey key, ActionList& actions);
    bool Read(sLuaKey key, ConditionHandle& condition);

    /// Logs the complaint and fails the action when the key is absent.
    template <class T>
    bool Require(sLuaKey key, T& field, const char* complaint)
    {
        return Read(key, field) || Fail("%s", complaint);
    }

    /// A number from 0 to `last`; any other leaves the default, and one that is given is named as a designer's
    /// mistake.
    template <class T>
    bool ReadUpTo(sLuaKey key, T& field, T last)
    {
        std::uint32_t number = 0;
        if (!lua.Get(key, number))
            return false;
        if (number > std::uint32_t(last))
            return NoteBeyond(key, std::uint32_t(last));
        field = T(number);
        return true;
    }

    /// One of several words, in any case of letters; any other leaves the default, and one that is given is named,
    /// with the words, as a designer's mistake.
    template <class T>
    bool ReadWord(sLuaKey key, T& field, std::initializer_list<std::pair<const char*, T>> words)
    {
        const cHashedString given = lua.GetHash(key);
        for (const auto& [word, meaning] : words)
            if (cHashedString(word) == given)
            {
                field = meaning;
                return true;
            }
        return NoteNoneOf(key, WordsOf(words));
    }

    /// The same for words that must match letter for letter, case and all.
    template <class T>
    bool ReadExactWord(sLuaKey key, T& field, std::initializer_list<std::pair<const char*, T>> words)
    {
        const std::string given = lua.GetString(key);
        for (const auto& [word, meaning] : words)
            if (given == word)
            {
                field = meaning;
                return true;
            }
        return NoteNoneOf(key, WordsOf(words));
    }

    /// Reads the name of a resource and has it loaded. One that no file gives is named as a designer's mistake, and the
    /// action loads as it would without it.
    bool Read(const char* key, cResourceHandle& resource, ResourceKind kind);

    /// Names a text that must name a file of `kind` ("a cinematic") but names none, as a designer's mistake.
    void NoteNoFileGives(const char* key, std::string_view kind, const std::string& name) const;

    /// Both fail the action and give false.
    bool Fail();
    [[gnu::format(printf, 2, 3)]] bool Fail(const char* format, ...);
    bool HasFailed() const { return root.failed; }

    const LuaObject lua;
    const LevelResourceContext& level;

private:
    template <class T>
    static std::vector<std::string_view> WordsOf(std::initializer_list<std::pair<const char*, T>> words)
    {
        std::vector<std::string_view> texts;
        for (const auto& word : words)
            texts.push_back(word.first);
        return texts;
    }

    /// These name a given value that is out of range, or none of the words, and give false.
    bool NoteBeyond(sLuaKey key, std::uint32_t last) const;
    bool NoteNoneOf(sLuaKey key, const std::vector<std::string_view>& words) const;

    ActionKeys(LuaObject table, ActionKeys& outer) : lua(std::move(table)), level(outer.level), root(outer.root) {}

    ActionKeys& root = *this;
    bool failed = false;
};

} // namespace Sim
