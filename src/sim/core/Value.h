#pragma once

#include "util/HashedString.h"
#include "util/Vect2.h"

#include <cstdint>

enum class ValueType : std::uint32_t
{
    Float = 0,
    Vector = 1,
    Bool = 2,
    Unsigned = 3,
    Hash = 4,
    Integer = 5,
    Word = 6,
    None = 8,
};

/// A named value on its way through a cValStore. Each As... gives zero for a value of another type.
struct sValue
{
    sValue() = default;
    explicit sValue(float value) : vector{value, 0.0f}, type(ValueType::Float) {}
    explicit sValue(Vect2 value) : vector(value), type(ValueType::Vector) {}
    explicit sValue(bool value) : word(value), type(ValueType::Bool) {}
    explicit sValue(std::uint32_t value) : word(value), type(ValueType::Unsigned) {}
    explicit sValue(cHashedString value) : word(value.value), type(ValueType::Hash) {}
    explicit sValue(std::int32_t value) : word(static_cast<std::uint32_t>(value)), type(ValueType::Integer) {}

    bool Is(ValueType wanted) const { return type == wanted; }
    float AsFloat() const { return Is(ValueType::Float) ? vector.x : 0.0f; }
    Vect2 AsVect2() const { return Is(ValueType::Vector) ? vector : Vect2{}; }
    bool AsBool() const { return Is(ValueType::Bool) && word != 0; }
    std::uint32_t AsUnsigned() const { return Is(ValueType::Unsigned) ? word : 0; }
    cHashedString AsHash() const { return cHashedString(Is(ValueType::Hash) ? word : 0u); }
    std::int32_t AsInteger() const { return Is(ValueType::Integer) ? static_cast<std::int32_t>(word) : 0; }

    Vect2 vector{};
    std::uint32_t word = 0;
    ValueType type = ValueType::None;
};

/// For a GetValue that knows the key: `return Answer(out, health);`.
template <class T>
bool Answer(sValue& out, T value)
{
    out = sValue(value);
    return true;
}
