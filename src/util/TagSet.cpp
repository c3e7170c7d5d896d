#include "util/TagSet.h"

#include "util/BinaryReader.h"
#include "util/StringUtil.h"

#include <algorithm>

// Out of line, because nearly every file holds a tag set and the container's members are slow to compile.
cTagSet::cTagSet() = default;
cTagSet::cTagSet(const cTagSet&) = default;
cTagSet::cTagSet(cTagSet&&) noexcept = default;
cTagSet& cTagSet::operator=(const cTagSet&) = default;
cTagSet& cTagSet::operator=(cTagSet&&) noexcept = default;
cTagSet::~cTagSet() = default;

cTagSet::cTagSet(std::initializer_list<cHashedString> names)
{
    for (const cHashedString name : names)
        Add(name);
}

void cTagSet::Add(cHashedString tag)
{
    if (!Contains(tag))
        tags.push_back(tag);
}

void cTagSet::AddAll(const cTagSet& other)
{
    for (const cHashedString tag : other)
        Add(tag);
}

void cTagSet::RemoveAll(cHashedString tag)
{
    tags.erase(std::remove(tags.begin(), tags.end(), tag), tags.end());
}

void cTagSet::Clear()
{
    tags.clear();
}

void cTagSet::FromString(std::string_view text)
{
    for (const std::string_view word : Util::Split(text, ", \t\r\n"))
        Add(cHashedString(word));
}

bool cTagSet::Read(BinaryReader& reader)
{
    Clear();
    return ReadAppend(reader);
}

bool cTagSet::ReadAppend(BinaryReader& reader)
{
    for (std::uint32_t left = reader.ReadCount(sizeof(cHashedString)); left > 0; --left)
        Add(reader.Read<cHashedString>());
    return reader.Ok();
}

bool cTagSet::ContainsAny(const cTagSet& other) const
{
    return std::ranges::any_of(*this, [&](cHashedString tag) { return other.Contains(tag); });
}

bool cTagSet::ContainsAll(const cTagSet& superset) const
{
    return std::ranges::all_of(*this, [&](cHashedString tag) { return superset.Contains(tag); });
}

void cTagSet::Dump(std::string& text, char separator) const
{
    for (const cHashedString tag : tags)
        text += Util::Format("%d%c", static_cast<int>(tag.value), separator);
}

bool cTagSet::operator==(const cTagSet& other) const
{
    return size() == other.size() && ContainsAll(other);
}
