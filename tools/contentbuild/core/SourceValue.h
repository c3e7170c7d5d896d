#pragma once

#include "util/Vect2.h"

#include <initializer_list>
#include <list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ContentBuild
{

/// A copy of a Lua value that knows where it came from. A getter that meets the wrong type throws a cContentError
/// naming the file and the entry, so compilers need no error handling of their own:
///
///     for (const cSourceValue& bone : rig["bones"].Items())
///         Add(bone["name"].Text(), bone["at"].Point(), bone["angle"].Float(0.0f));
class cSourceValue
{
public:
    struct sTable
    {
        std::vector<cSourceValue> items;  ///< The array part.
        std::vector<cSourceValue> fields; ///< The entries with text keys, in key order.
    };
    using Content = std::variant<std::monostate, bool, double, std::string, sTable>;

    /// `place` is where the declaration or table was made: "levels/alley.level.lua:18".
    cSourceValue(std::string where, std::string key, Content content, std::string place = {});

    bool IsNil() const { return std::holds_alternative<std::monostate>(content); }
    bool IsBool() const { return std::holds_alternative<bool>(content); }
    bool IsNumber() const { return std::holds_alternative<double>(content); }
    bool IsText() const { return std::holds_alternative<std::string>(content); }
    bool IsTable() const { return std::holds_alternative<sTable>(content); }

    // A fallback stands in for nil only.
    bool Bool() const;
    bool Bool(bool fallback) const { return IsNil() ? fallback : Bool(); }
    double Number() const;
    double Number(double fallback) const { return IsNil() ? fallback : Number(); }
    float Float() const;
    float Float(float fallback) const { return IsNil() ? fallback : Float(); }
    int Int() const;
    int Int(int fallback) const { return IsNil() ? fallback : Int(); }
    const std::string& Text() const;
    std::string Text(std::string_view fallback) const { return IsNil() ? std::string(fallback) : Text(); }
    /// A text that a reader copies into a buffer of `maxBytes`.
    const std::string& ShortText(std::size_t maxBytes) const;
    std::string ShortText(std::size_t maxBytes, std::string_view fallback) const
    {
        return IsNil() ? std::string(fallback) : ShortText(maxBytes);
    }
    /// `{ 1, 2 }` or `{ x = 1, y = 2 }`.
    Vect2 Point() const;
    Vect2 Point(Vect2 fallback) const { return IsNil() ? fallback : Point(); }
    /// The position of the text among the choices.
    std::size_t OneOf(std::initializer_list<std::string_view> choices) const;

    // Nil reads as an empty table, and an absent field as nil. Items count from 0. The references stay good for as
    // long as the outermost value lives.
    const cSourceValue& operator[](std::string_view name) const;
    const cSourceValue& At(std::size_t index) const;
    bool Has(std::string_view name) const { return !(*this)[name].IsNil(); }
    std::span<const cSourceValue> Items() const;
    std::span<const cSourceValue> Fields() const;
    /// Fails on any other field, which catches a misspelt key.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    /// The name of a field or of a declaration's function; empty for an item.
    const std::string& Key() const { return key; }
    /// The file and line that made a declaration or a table; empty for other values, and where it is not known.
    const std::string& Place() const { return place; }
    /// Lua text that evaluates to this value. With a `placeKey`, each table inside that gives its kind under `Type` or
    /// `type` (an action, a condition, a region), or that has named fields and no list entries (a step, a waypoint),
    /// and was made at another line than `enclosingPlace`, or than the nearest such table around it, also holds its
    /// place under that key.
    std::string ToLua(std::string_view placeKey = {}, std::string_view enclosingPlace = {}) const;
    /// The fields as they stand between the braces of that text, but for those named.
    std::string FieldsToLua(std::initializer_list<std::string_view> except = {}, std::string_view placeKey = {},
                            std::string_view enclosingPlace = {}) const;
    [[noreturn]] void Fail(std::string_view message) const;

private:
    template <class T>
    const T& Expect(std::string_view what) const;

    std::string where;
    std::string key;
    Content content;
    std::string place;
    /// The nil values handed out for absent fields, kept so that they too can say where they are.
    mutable std::list<cSourceValue> absentFields;
};

/// The text as a Lua string literal.
std::string QuoteLua(std::string_view text);

} // namespace ContentBuild
