#pragma once

#include "util/HashedString.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

struct Vect2;
struct Vect3;
struct Colour32;
class cTagSet;
class cLuaState;
struct sLuaEntry;

enum class LuaType : std::uint8_t
{
    Nil,
    Bool,
    Number,
    String,
    Table,
    Other
};

/// What a data file may call besides base, table, string and math.
enum class LuaLibs
{
    None,
    Registered
};

/// A field name or a 1-based array index. A name made of digits is an index too.
struct sLuaKey
{
    sLuaKey(const char* name) : name(name) {}
    sLuaKey(std::string_view name) : name(name) {}
    sLuaKey(const std::string& name) : name(name) {}
    sLuaKey(int index) : index(index), isIndex(true) {}

    std::string_view name;
    int index = 0;
    bool isIndex = false;
};

/// What a getter asks for, in a designer's words: none for a kind whose misreads are not told.
template <class T, class = void>
struct sLuaFieldKind
{
    static constexpr const char* kWords = nullptr;
};
template <>
struct sLuaFieldKind<bool>
{
    static constexpr const char* kWords = "true or false";
};
template <class T>
struct sLuaFieldKind<T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>>>
{
    static constexpr const char* kWords = "a number";
};
template <>
struct sLuaFieldKind<std::string>
{
    static constexpr const char* kWords = "a text \"...\"";
};
template <>
struct sLuaFieldKind<cHashedString>
{
    static constexpr const char* kWords = "a name \"...\"";
};
template <>
struct sLuaFieldKind<Vect2>
{
    static constexpr const char* kWords = "a position { x, y }";
};
template <>
struct sLuaFieldKind<cTagSet>
{
    static constexpr const char* kWords = "a list of tags { \"...\", ... }";
};

/// A read-only handle on one value of a Lua data file; after `LoadFile` or `DoString`, its globals.
/// Handles are cheap to copy and keep their interpreter alive. Nothing fails on a missing or
/// mistyped value: it acts as an empty table, and getters answer false and leave their target alone.
/// All handles of one file belong to one thread at a time.
///
///     LuaObject file;
///     if (!file.LoadFile("crate.lua")) return false;
///     if (const LuaObject physics = file.Table("physics"))
///     {
///         physics.Get("radius", radius);
///         mass = physics.GetOr("mass", 1.0f);
///         for (const LuaObject& shape : physics["shapes"].Array()) ...
///         for (const auto& [name, value] : physics["limits"].Entries()) ...
///     }
class LuaObject
{
public:
    /// Thrown when the interpreter fails outside any script; bad data never causes it.
    struct LuaException : std::exception
    {
    };

    /// The first of these calls makes the interpreter; later ones run in the same one.
    /// A failure is logged with its reason.
    bool LoadFile(std::string_view path, LuaLibs libs = LuaLibs::Registered);
    bool DoString(std::string_view text, LuaLibs libs = LuaLibs::Registered);
    /// Why the last script that these calls ran failed, in the interpreter's words, which begin with the file and the
    /// line: "levels/alley/cameras.lua:12: boom". Empty when it ran.
    std::string RunFailure() const;

    /// The value of one expression, such as "{ Type = 'wait', time = 2 }"; nil when it fails.
    static LuaObject Evaluate(std::string_view expression);

    LuaType Type() const { return type; }
    bool IsBool() const { return type == LuaType::Bool; }
    bool IsNumber() const { return type == LuaType::Number; }
    bool IsString() const { return type == LuaType::String; }
    bool IsTable() const { return type == LuaType::Table; }
    /// True for everything but nil, so also for the boolean false.
    explicit operator bool() const { return type != LuaType::Nil; }

    /// A field of any type; nil when absent.
    LuaObject operator[](sLuaKey key) const;
    /// A field that is a table; nil otherwise.
    LuaObject Table(sLuaKey key) const;
    bool Has(sLuaKey key) const { return static_cast<bool>((*this)[key]); }

    /// Reads a field into anything that `As` accepts.
    template <class T>
    bool Get(sLuaKey key, T& out) const
    {
        const LuaObject value = (*this)[key];
        const bool isRead = value.As(out);
        if (value)
            Heard(key, value, isRead, sLuaFieldKind<T>::kWords);
        return isRead;
    }
    template <class T>
    T GetOr(sLuaKey key, T fallback) const
    {
        Get(key, fallback);
        return fallback;
    }
    /// 0 when absent.
    cHashedString GetHash(sLuaKey key) const;
    /// Empty when absent. `maxLength` cuts the text.
    std::string GetString(sLuaKey key, std::size_t maxLength = std::string::npos) const;

    /// Only a boolean counts.
    bool As(bool& out) const;
    /// A number or numeric text. Integers are truncated toward zero.
    bool As(double& out) const;
    bool As(float& out) const;
    bool As(std::int32_t& out) const;
    bool As(std::uint32_t& out) const;
    /// Text, or a number as text.
    bool As(std::string& out) const;
    /// The hash of such a text. Unlike the others, writes 0 when it fails.
    bool As(cHashedString& out) const;
    /// { 1, 2 } or { x = 1, y = 2 }.
    bool As(Vect2& out) const;
    /// Up to three numbers; missing ones are 0.
    bool As(Vect3& out) const;
    /// { r, g, b, a } in 0..255, written in order until one is missing.
    bool As(Colour32& out) const;
    /// Adds the names of a list, or of one text split at commas and blanks.
    bool As(cTagSet& out) const;
    /// Replaces `out` with those array elements that can be read.
    template <class T>
    bool As(std::vector<T>& out) const;
    /// An enum is read from its number, unchecked. Any other type needs a free function
    /// `bool ReadLua(const LuaObject&, T&)` in its own namespace.
    template <class T>
    bool As(T& out) const;

    cHashedString AsHash() const;
    std::string AsString() const;

    /// The array length of a table, else 0.
    int Length() const;
    /// The elements from index 1 up to the first gap.
    std::vector<LuaObject> Array() const;
    /// Every key and value, in Lua's order.
    std::vector<sLuaEntry> Entries() const;
    /// Every value, in Lua's order: for a plain list the same as `Array()`.
    std::vector<LuaObject> Values() const;

    /// Equal for handles on the same table, null for other values: for finding cycles.
    const void* Identity() const { return IsTable() ? pointer : nullptr; }

private:
    friend class cLuaState;
    friend class cLuaFieldListener;

    /// Tells the listener of this thread what a getter made of a field that it found.
    void Heard(sLuaKey key, const LuaObject& value, bool isRead, const char* expected) const;

    std::string_view Text() const { return {static_cast<const char*>(pointer), length}; }
    void AdoptGlobals(LuaLibs libs);

    std::shared_ptr<cLuaState> state;
    const void* pointer = nullptr; ///< The table, or the characters of a text.
    std::size_t length = 0;
    double number = 0; ///< Also 0 or 1 for a boolean.
    LuaType type = LuaType::Nil;
};

/// Hears, on the thread that makes it and while it lives, what the getters make of the fields that they find in one
/// file's tables. A level's loader names with it the fields that hold something other than what their reader asks for;
/// reading goes on as before. A later listener of the thread stands in front of an earlier one until it ends.
class cLuaFieldListener
{
public:
    explicit cLuaFieldListener(const LuaObject& file);
    virtual ~cLuaFieldListener();
    cLuaFieldListener(const cLuaFieldListener&) = delete;
    cLuaFieldListener& operator=(const cLuaFieldListener&) = delete;

    /// Whether the table is one of the file's.
    bool Hears(const LuaObject& table) const { return table.state.get() == file; }

    /// A getter found the field but could not read it as `expected`, which says what it asked for ("a number").
    virtual void OnMisread(const LuaObject& table, const std::string& key, const LuaObject& value,
                           const char* expected) = 0;
    /// A getter read the field.
    virtual void OnRead(const LuaObject& table, const std::string& key) = 0;

private:
    const cLuaState* const file;
    cLuaFieldListener* const outer;
};

struct sLuaEntry
{
    LuaObject key;
    LuaObject value;
};

template <class T>
bool LuaObject::As(std::vector<T>& out) const
{
    if (!IsTable())
        return false;
    out.clear();
    for (const LuaObject& element : Array())
        if (T item{}; element.As(item))
            out.push_back(std::move(item));
    return true;
}

template <class T>
bool LuaObject::As(T& out) const
{
    if constexpr (std::is_enum_v<T>)
    {
        std::int32_t value = 0;
        if (!As(value))
            return false;
        out = static_cast<T>(value);
        return true;
    }
    else
        return ReadLua(*this, out);
}
