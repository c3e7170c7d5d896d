#pragma once

#include "sim/scripting/KeyDeclarations.h"
#include "util/LogSystem.h"
#include "util/LuaObject.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Sim
{

/// What the loaders log on this thread while it lives: the reasons why an entry of a level's script did not load, in
/// the loaders' own words. Lines of other threads are not its business.
///
/// Given the script, it also hears the fields of the script's tables that hold something other than what their
/// loader reads, such as a number where a region belongs: the loader goes on with its default, as it always has, and
/// each such mistake becomes one logged line at the place of the innermost entry around it that has one. So does a key
/// of an action, a condition or a checkpoint that its kind does not declare.
class cLoadComplaints final
{
public:
    cLoadComplaints();
    explicit cLoadComplaints(const LuaObject& script);
    ~cLoadComplaints();
    cLoadComplaints(const cLoadComplaints&) = delete;
    cLoadComplaints& operator=(const cLoadComplaints&) = delete;

    /// The lines logged since the last call that say why the innermost failing table failed, joined by "; ". Lines
    /// logged after it, as the tables around it fail in turn, add nothing and are left out.
    std::string Take();

    /// Adds a reason where the loaders log none, such as the unknown type of a condition, to the complaints that
    /// this thread is gathering; nothing when it gathers none.
    static void Note(std::string_view reason);

    /// Notes the source line of a table that did not load, such as "levels/alley.level.lua:21". The first noted since
    /// the last Take() is the innermost, where the mistake is; the tables around it fail after it.
    static void NotePlace(std::string_view place);
    /// That place, or empty when none was noted; Take() forgets it.
    const std::string& Place() const { return place; }

    /// Notes that the field of one of the script's tables holds what its loader cannot use, in a designer's words:
    /// "'Region' must be a region { ... }, found the number 5". A later note on the same field replaces it. False, with
    /// nothing noted, for a table of no script whose fields are being heard.
    static bool NoteMistake(const LuaObject& table, const std::string& key, std::string mistake);
    /// The same for a field that is not `expected`, which says what it must be ("a list of actions { ... }").
    static bool NoteMisread(const LuaObject& table, const std::string& key, std::string_view expected);
    /// The same for a text that must name a file of `kind` ("a cinematic") but names none.
    static bool NoteNoFileGives(const LuaObject& table, const std::string& key, std::string_view kind,
                                const std::string& name);

    /// Says why a table does not load in a designer's words, as NoteNoFileGives() does, in place of what the loaders
    /// have logged for it, such as a file that cannot be opened. They are still logged.
    static void Restate(const LuaObject& table, const std::string& key, std::string_view kind, const std::string& name);

    /// While it lives, mistakes in the fields of a table, such as an action, are named after its label
    /// ("spawnregiontrigger") at its source line, or at the place of the entry around it when it has none. A table
    /// without a label of its own, such as a region, takes that of the entry around it. `kindKey` is the key that
    /// names the table's kind ("Type"), which no kind declares.
    class cEntry final
    {
    public:
        cEntry(const LuaObject& table, std::string_view label, std::string_view kindKey = {});
        ~cEntry();
        cEntry(const cEntry&) = delete;
        cEntry& operator=(const cEntry&) = delete;

        /// The table, which has a label of its own, has loaded whole: each of its keys that its kind does not
        /// declare is named, and so is each key of a table inside it that its holder's declaration does not give, a
        /// region's by its type.
        void Loaded(KeyDeclarations declared) const;

    private:
        cLoadComplaints* const gathering;
    };

    /// The mistakes named since the last call, one line each, as they were logged; those still without a place of
    /// their own are named at `place`, the entry of the script that they are in.
    std::vector<std::string> TakeMistakes(std::string_view place);

private:
    struct sMistake
    {
        const void* table;
        std::string key;
        std::string label;
        std::string text;
        bool isMisread; ///< Only heard from a getter, which another getter of the same field may have read.
    };
    struct sEntry
    {
        std::string label;
        std::string place;
        std::vector<sMistake> mistakes;
        LuaObject table;
        bool isLabelled; ///< Its label is its own, not that of the entry around it.
        std::string_view kindKey;
    };
    class cFieldListener;

    std::vector<sMistake>& Open() { return entries.empty() ? unplaced : entries.back().mistakes; }
    void Note(const LuaObject& table, const std::string& key, std::string text, bool isMisread);
    void Name(std::vector<sMistake>& mistakes, std::string_view where);
    void Tell(std::string line);
    void CheckKeys(const sEntry& entry, KeyDeclarations declared);
    bool IsNamed(const LuaObject& table, const std::string& key) const;
    std::string PlaceAround() const;

    std::vector<std::string> lines;
    std::optional<std::size_t> reasonsEnd;
    std::string place;
    std::vector<sEntry> entries;
    std::vector<sMistake> unplaced;
    std::vector<std::string> named;
    std::set<std::pair<const void*, std::string>> reads; ///< The fields that some getter could read.
    std::set<std::string> told; ///< One line for one mistake, however many tables a helper made of it.
    const db::ThreadLines gathered{lines, db::LogLevel::Information};
    cLoadComplaints* const outer;
    const std::unique_ptr<cFieldListener> listener;
};

} // namespace Sim
