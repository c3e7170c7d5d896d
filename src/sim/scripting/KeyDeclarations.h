#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Sim
{

/// What a key of a script's table holds. The build names a key that its table's kind does not declare; the tests
/// write a value of each kind to show that every declared key builds.
enum class KeyKind : std::uint8_t
{
    Number,       ///< any number, whole or not
    Flag,         ///< true or false
    Name,         ///< a text or name that the build looks up nowhere: a tag, a counter, a value, an objective
    Names,        ///< a list of such names, as `Tags`
    Text,         ///< a text shown to the player, "#name" or 32 hexadecimal digits in braces
    Word,         ///< one of the words that the guide lists beside the key
    NumberOrName, ///< either, as a camera's `id`
    Point,        ///< { x, y }
    Points,       ///< a list of points, as a polygon's `Vertices`
    Colour,       ///< { red, green, blue, alpha }, four numbers from 0 to 255
    Region,       ///< a region { Type = ..., ... }, checked by its type
    Actions,      ///< a list of actions, each checked as an action
    Action,       ///< one action, checked as an action
    Condition,    ///< a condition { type = ..., ... }, checked as a condition
    Conditions,   ///< a list of conditions, each checked as a condition
    Table,        ///< one table whose keys are `inner`
    List,         ///< a list of tables whose keys are `inner`
    Any,          ///< anything: a value whose kind another key chooses
    ItemType,     ///< the name of an item type
    StateName,    ///< the name of a state of a state graph
    Sound,        ///< the name of a sound
    MusicCue,     ///< the name of a music cue
    Effect,       ///< the name of an effect
    PegEffect,    ///< the file name of a full-screen effect
    Cinematic,    ///< the name of a cinematic
    Unlock,       ///< the name of an unlockable
    Commentary,   ///< the name of a commentary
    Camera,       ///< the name of a camera, a number or a text
    Hint,         ///< the name of a hint
};

/// Whether a table of its kind must give the key: the guide's bold keys.
enum class KeyNeed : std::uint8_t
{
    Optional,
    Required,
};

/// One key that a kind of table takes, as its loader reads it.
struct sKeyDecl
{
    std::string_view name;
    KeyKind kind = KeyKind::Number;
    KeyNeed need = KeyNeed::Optional;
    /// The keys of the table, or of each table of the list, that it holds: for `Table` and `List`.
    std::span<const sKeyDecl> inner = {};
};

/// Every key of a kind of table. Each kind declares its own beside its loader:
///
///     struct cPlayMovieOverlayAction final : ...
///     {
///         static constexpr sKeyDecl kKeys[] = {{"anim", KeyKind::Name}};
///         void Load(ActionKeys& keys) override { keys.Read("anim", event.animation); }
///     };
///
/// A nested table's keys are an array of their own, declared before the keys that hold it:
///
///     static constexpr sKeyDecl kElementKeys[] = {{"condition", KeyKind::Condition},
///                                                 {"actions", KeyKind::Actions, KeyNeed::Required}};
///     static constexpr sKeyDecl kKeys[] = {{"elements", KeyKind::List, KeyNeed::Optional, kElementKeys}};
///
/// A kind that takes no key declares `static constexpr KeyDeclarations kKeys = {};`.
using KeyDeclarations = std::span<const sKeyDecl>;

/// A kind as its factory knows it, for holding the guide against the declarations: its key as registered
/// ("releasegrapplee", or "28" for a condition known by its number) and its keys.
struct sRegisteredKind
{
    std::string key;
    KeyDeclarations keys;
};

/// Whether the kind declares its keys. Every kind that a factory registers does, and so does the checkpoint.
template <class Kind>
concept DeclaresKeys = requires
{
    KeyDeclarations(Kind::kKeys);
};

template <DeclaresKeys Kind>
constexpr KeyDeclarations KeysOf()
{
    return KeyDeclarations(Kind::kKeys);
}

} // namespace Sim
