#include "contentbuild/core/SourceValue.h"

#include "contentbuild/core/ContentError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace ContentBuild
{
namespace
{

std::string ListOf(std::initializer_list<std::string_view> names)
{
    std::string list;
    for (std::string_view name : names)
        list.append(list.empty() ? "" : ", ").append(name);
    return list;
}

std::string NumberToLua(double number)
{
    if (std::isnan(number))
        return "0/0";
    if (std::isinf(number))
        return number > 0 ? "1/0" : "-1/0";
    char text[32];
    return {text, std::to_chars(std::begin(text), std::end(text), number).ptr};
}

} // namespace

cSourceValue::cSourceValue(std::string at, std::string name, Content value, std::string declaredAt)
    : where(std::move(at)), key(std::move(name)), content(std::move(value)), place(std::move(declaredAt))
{
}

template <class T>
const T& cSourceValue::Expect(std::string_view what) const
{
    if (!std::holds_alternative<T>(content))
        Fail(std::string(IsNil() ? "missing; expected " : "expected ").append(what));
    return std::get<T>(content);
}

bool cSourceValue::Bool() const
{
    return Expect<bool>("true or false");
}

double cSourceValue::Number() const
{
    const double number = Expect<double>("a number");
    if (!(std::abs(number) <= double{std::numeric_limits<float>::max()}))
        Fail("expected a finite number");
    return number;
}

float cSourceValue::Float() const
{
    return static_cast<float>(Number());
}

int cSourceValue::Int() const
{
    const double number = Number();
    if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max())
        Fail("expected a whole number");
    return static_cast<int>(number);
}

const std::string& cSourceValue::Text() const
{
    return Expect<std::string>("a text");
}

const std::string& cSourceValue::ShortText(std::size_t maxBytes) const
{
    if (Text().size() > maxBytes)
        Fail("is longer than " + std::to_string(maxBytes) + " bytes");
    return Text();
}

Vect2 cSourceValue::Point() const
{
    const sTable& table = Expect<sTable>("a point { x, y }");
    if (table.items.empty())
        return {(*this)["x"].Float(), (*this)["y"].Float()};
    if (table.items.size() != 2)
        Fail("expected a point { x, y }");
    return {table.items[0].Float(), table.items[1].Float()};
}

std::size_t cSourceValue::OneOf(std::initializer_list<std::string_view> choices) const
{
    const auto found = std::ranges::find(choices, Text());
    if (found == choices.end())
        Fail("expected one of " + ListOf(choices));
    return static_cast<std::size_t>(found - choices.begin());
}

const cSourceValue& cSourceValue::operator[](std::string_view name) const
{
    const std::span<const cSourceValue> fields = Fields();
    if (const auto found = std::ranges::lower_bound(fields, name, {}, &cSourceValue::key);
        found != fields.end() && found->key == name)
        return *found;
    if (const auto found = std::ranges::find(absentFields, name, &cSourceValue::key); found != absentFields.end())
        return *found;
    const std::string separator = where.ends_with(' ') ? "" : ".";
    return absentFields.emplace_back(where + separator + std::string(name), std::string(name), Content{});
}

const cSourceValue& cSourceValue::At(std::size_t index) const
{
    if (index >= Items().size())
        Fail("expected at least " + std::to_string(index + 1) + " entries");
    return Items()[index];
}

std::span<const cSourceValue> cSourceValue::Items() const
{
    return IsNil() ? std::span<const cSourceValue>() : Expect<sTable>("a table").items;
}

std::span<const cSourceValue> cSourceValue::Fields() const
{
    return IsNil() ? std::span<const cSourceValue>() : Expect<sTable>("a table").fields;
}

void cSourceValue::AllowOnly(std::initializer_list<std::string_view> names) const
{
    for (const cSourceValue& field : Fields())
        if (std::ranges::find(names, field.key) == names.end())
            field.Fail("unknown key; expected one of " + ListOf(names));
}

std::string cSourceValue::ToLua(std::string_view placeKey, std::string_view enclosingPlace) const
{
    if (IsNil())
        return "nil";
    if (IsBool())
        return Bool() ? "true" : "false";
    if (IsNumber())
        return NumberToLua(std::get<double>(content));
    if (IsText())
        return QuoteLua(Text());

    // A list is left as it is: its readers take each of its entries for an element.
    const bool isKeyed = !Fields().empty() && Items().empty();
    const bool stamped = !placeKey.empty() && !place.empty() && place != enclosingPlace &&
                         (Has("Type") || Has("type") || isKeyed) && !Has(placeKey);
    const std::string_view inner = stamped ? std::string_view(place) : enclosingPlace;
    std::string text = "{";
    for (const cSourceValue& item : Items())
        text.append(item.ToLua(placeKey, inner)).append(",");
    text += FieldsToLua({}, placeKey, inner);
    if (stamped)
        text.append("[").append(QuoteLua(placeKey)).append("]=").append(QuoteLua(place)).append(",");
    return text + "}";
}

std::string cSourceValue::FieldsToLua(std::initializer_list<std::string_view> except, std::string_view placeKey,
                                      std::string_view enclosingPlace) const
{
    std::string text;
    for (const cSourceValue& field : Fields())
        if (std::ranges::find(except, field.key) == except.end())
            text.append("[")
                .append(QuoteLua(field.key))
                .append("]=")
                .append(field.ToLua(placeKey, enclosingPlace))
                .append(",");
    return text;
}

void cSourceValue::Fail(std::string_view message) const
{
    throw cContentError(where + (where.ends_with(' ') ? "" : ": ") + std::string(message));
}

std::string QuoteLua(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text)
    {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\%03u", static_cast<unsigned char>(c));
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < ' ')
            quoted += escape;
        else
            quoted += c;
    }
    return quoted + '"';
}

} // namespace ContentBuild
