#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "util/DumpTree.h"
#include "util/HashedString.h"
#include "util/SerializerAble.h"
#include "util/Vect2.h"

class BinaryReader;
class BinaryWriter;
class cTagSet;

/// Moves named fields to a writer or from a reader, so that one function describes both directions. The bytes carry
/// no names: those go only to the dump tree, when there is one.
class cSerializer
{
public:
    explicit cSerializer(BinaryWriter& output, cDumpTree* tree = nullptr) : writer(&output), dumpTree(tree) {}
    explicit cSerializer(BinaryReader& input) : reader(&input) {}

    bool IsReading() const { return reader != nullptr; }
    bool IsWriting() const { return writer != nullptr; }
    /// False once a read has failed; plain fields then keep their values.
    bool Ok() const;
    /// Rejects the data being read.
    void Fail(const char* reason);

    void Serialize(std::string_view name, bool& value);
    void Serialize(std::string_view name, std::uint8_t& value);
    void Serialize(std::string_view name, std::uint16_t& value);
    void Serialize(std::string_view name, std::uint32_t& value);
    void Serialize(std::string_view name, std::int32_t& value);
    void Serialize(std::string_view name, std::uint64_t& value);
    void Serialize(std::string_view name, float& value);
    void Serialize(std::string_view name, Vect2& value);
    void Serialize(std::string_view name, cHashedString& value);
    void Serialize(std::string_view name, std::string& value);
    void Serialize(std::string_view name, cTagSet& tags);

    /// An enum (as its underlying type), a record with a `Serialize(cSerializer&)`, or a vector, set or map of anything
    /// here. A container is a u32 count and the elements, and is emptied before it is read.
    template <class T>
    void Serialize(std::string_view name, T& value);

    /// For a container that the caller walks itself: writes `count`, or returns a stored count that the data can hold.
    std::uint32_t SerializeCount(std::size_t count);

    /// Fields serialized between these two lie under one node of the dump tree.
    void BeginGroup(std::string_view name);
    void EndGroup();
    /// The name of a container's element in the dump tree.
    std::string ElementName(std::size_t index) const;

private:
    template <class T>
    void SerializePlain(std::string_view name, cDumpTree::Kind kind, T& value);
    template <class Container>
    void SerializeSequence(Container& elements);
    template <class Container>
    void SerializeSet(Container& elements);
    template <class Container>
    void SerializeMap(Container& entries);
    template <class Key, class Value>
    void SerializeEntry(std::size_t index, Key& key, Value& value);
    void AddLeaf(std::string_view name, cDumpTree::Kind kind);

    BinaryReader* reader = nullptr;
    BinaryWriter* writer = nullptr;
    cDumpTree* dumpTree = nullptr;
};

template <class T>
void cSerializer::Serialize(std::string_view name, T& value)
{
    if constexpr (std::is_enum_v<T>)
    {
        auto number = static_cast<std::underlying_type_t<T>>(value);
        Serialize(name, number);
        value = static_cast<T>(number);
    }
    else
    {
        BeginGroup(name);
        if constexpr (requires { value.Serialize(*this); })
            value.Serialize(*this);
        else if constexpr (requires { typename T::mapped_type; })
            SerializeMap(value);
        else if constexpr (requires { typename T::key_type; })
            SerializeSet(value);
        else
            SerializeSequence(value);
        EndGroup();
    }
}

template <class Container>
void cSerializer::SerializeSequence(Container& elements)
{
    const std::uint32_t count = SerializeCount(elements.size());
    if (IsReading())
        elements.clear();
    for (std::uint32_t index = 0; index < count && Ok(); ++index)
        Serialize(ElementName(index), IsReading() ? elements.emplace_back() : elements[index]);
}

template <class Container>
void cSerializer::SerializeSet(Container& elements)
{
    const std::uint32_t count = SerializeCount(elements.size());
    if (IsWriting())
    {
        std::size_t index = 0;
        for (auto element : elements)
            Serialize(ElementName(index++), element);
        return;
    }
    elements.clear();
    for (std::uint32_t index = 0; index < count && Ok(); ++index)
    {
        typename Container::key_type element{};
        Serialize({}, element);
        elements.insert(std::move(element));
    }
}

template <class Container>
void cSerializer::SerializeMap(Container& entries)
{
    const std::uint32_t count = SerializeCount(entries.size());
    if (IsWriting())
    {
        std::size_t index = 0;
        for (auto& entry : entries)
        {
            auto key = entry.first;
            SerializeEntry(index++, key, entry.second);
        }
        return;
    }
    entries.clear();
    for (std::uint32_t index = 0; index < count && Ok(); ++index)
    {
        typename Container::key_type key{};
        typename Container::mapped_type value{};
        SerializeEntry(index, key, value);
        entries.insert_or_assign(std::move(key), std::move(value));
    }
}

template <class Key, class Value>
void cSerializer::SerializeEntry(std::size_t index, Key& key, Value& value)
{
    BeginGroup(ElementName(index));
    Serialize("key", key);
    Serialize("value", value);
    EndGroup();
}
